// The ports of the app's own browser pages: the dev server and the preview server of web/. They
// are chosen once per checkout among the local settings (.local/backend.env), so that what a
// tool serves on its default ports for another project (5173, 4173) is not taken for the app.
import { randomInt } from "node:crypto";
import { appendFileSync, existsSync, readFileSync } from "node:fs";
import { localEnvFile } from "./auth/config.ts";

export const DEV_PORT_KEY = "WEB_DEV_PORT";
export const PREVIEW_PORT_KEY = "WEB_PREVIEW_PORT";
// Below the range the system hands out for outgoing connections, and clear of the tools' defaults.
const FIRST_PORT = 20_000;
const LAST_PORT = 29_999;

export function readSettings(file: string): Record<string, string> {
  const settings: Record<string, string> = {};
  if (!existsSync(file)) return settings;
  for (const line of readFileSync(file, "utf8").split("\n")) {
    const eq = line.indexOf("=");
    if (eq > 0) settings[line.slice(0, eq).trim()] = line.slice(eq + 1).trim();
  }
  return settings;
}

const asPort = (value: string | undefined) => {
  const port = Number(value);
  return Number.isInteger(port) && port > 0 && port < 65_536 ? port : null;
};

/** Adds the page ports to the local settings file when it has none yet; the other settings stay as they are. */
export function ensureAppPorts(file = localEnvFile): void {
  const settings = readSettings(file);
  const lines: string[] = [];
  const dev = asPort(settings[DEV_PORT_KEY]) ?? randomInt(FIRST_PORT, LAST_PORT + 1);
  if (asPort(settings[DEV_PORT_KEY]) === null) lines.push(`${DEV_PORT_KEY}=${dev}`);
  if (asPort(settings[PREVIEW_PORT_KEY]) === null) {
    let preview = randomInt(FIRST_PORT, LAST_PORT + 1);
    while (preview === dev) preview = randomInt(FIRST_PORT, LAST_PORT + 1);
    lines.push(`${PREVIEW_PORT_KEY}=${preview}`);
  }
  if (lines.length === 0) return;
  const text = existsSync(file) ? readFileSync(file, "utf8") : "";
  appendFileSync(file, (text === "" || text.endsWith("\n") ? "" : "\n") + lines.join("\n") + "\n", { mode: 0o600 });
}

/**
 * The app's page ports: from the environment when it names either (the run and test scripts pass
 * the local settings that way), else from the checkout's local settings file.
 */
export function appPagePorts(env: NodeJS.ProcessEnv = process.env, file = localEnvFile): number[] {
  const named = env[DEV_PORT_KEY] !== undefined || env[PREVIEW_PORT_KEY] !== undefined;
  const source = named ? env : readSettings(file);
  return [asPort(source[DEV_PORT_KEY]), asPort(source[PREVIEW_PORT_KEY])].filter((p): p is number => p !== null);
}
