// The ports of the app's dev and preview servers: chosen once per checkout among the local
// settings (.local/backend.env, made by the set-up), the same ones the local backend answers.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const settingsFile = path.join(root, ".local", "backend.env");

function readPorts(): { dev?: number; preview?: number } {
  if (!existsSync(settingsFile)) return {};
  const settings = new Map(
    readFileSync(settingsFile, "utf8")
      .split("\n")
      .filter((line) => line.includes("="))
      .map((line) => [line.slice(0, line.indexOf("=")).trim(), Number(line.slice(line.indexOf("=") + 1))] as const),
  );
  return { dev: settings.get("WEB_DEV_PORT"), preview: settings.get("WEB_PREVIEW_PORT") };
}

export function appPorts(): { dev: number; preview: number } {
  let ports = readPorts();
  if (!ports.dev || !ports.preview) {
    // A checkout set up before the ports were part of the settings: the backend's script adds them.
    execFileSync(process.execPath, ["--import", "tsx", "src/local-env.ts"], {
      cwd: path.join(root, "backend"),
      stdio: "ignore",
    });
    ports = readPorts();
  }
  if (!ports.dev || !ports.preview) throw new Error(`no page ports in ${settingsFile}; run scripts/setup.sh`);
  return { dev: ports.dev, preview: ports.preview };
}
