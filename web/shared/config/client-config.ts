// The client configuration: injected by a host page, else a "config" meta, else the defaults.

export interface ClientConfig {
  buildMode: "export" | "standalone";
  isApp: boolean;
  version: string;
  commitDate: string;
  commitHash: string;
}

declare global {
  interface Window {
    __CLIENT_CONFIG__?: Partial<ClientConfig>;
  }
}

function defaults(buildMode: ClientConfig["buildMode"] = "export"): ClientConfig {
  return { buildMode, isApp: false, version: "v1.0.0", commitDate: "unknown", commitHash: "unknown" };
}

function injectedConfig(): Partial<ClientConfig> | undefined {
  try {
    if (window.__CLIENT_CONFIG__) return window.__CLIENT_CONFIG__;
    const el = document.getElementById("client-config");
    const raw = el?.getAttribute("data-config");
    if (raw) return JSON.parse(raw) as Partial<ClientConfig>;
  } catch (error) {
    console.error("Failed to get injected client configuration:", error);
  }
  return undefined;
}

/** Worked out anew at every call. */
export function loadClientConfig(): ClientConfig {
  if (typeof window === "undefined" || typeof document === "undefined") return defaults();
  const injected = injectedConfig();
  if (injected) return defaults(injected.buildMode);
  const meta = document.head.querySelector<HTMLMetaElement>('meta[name="config"]');
  const content = meta?.content ?? "";
  if (content) return JSON.parse(content) as ClientConfig;
  return defaults();
}
