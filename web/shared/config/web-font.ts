import { getWebFontBase } from "./build-settings";
import { loadClientConfig } from "./client-config";

const FAMILY = "Noto Sans:wght@300;400;700;900";

export function webFontHref(buildMode: string, base: string = getWebFontBase()): string {
  const root = buildMode === "export" ? base : "/google-fonts";
  return `${root}/css2?family=${encodeURIComponent(FAMILY)}&display=swap`;
}

/** Appends the web-font stylesheet link to the head. */
export function loadWebFont(): void {
  if (typeof document === "undefined") return;
  const link = document.createElement("link");
  link.rel = "stylesheet";
  link.href = webFontHref(loadClientConfig().buildMode);
  document.head.appendChild(link);
}
