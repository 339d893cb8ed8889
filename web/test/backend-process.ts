// Runs the local backend as a child process on a free loopback port with test hooks on.
import { spawn } from "node:child_process";
import { fileURLToPath } from "node:url";
import path from "node:path";
import { TEST_BOUND_MS } from "./bounds";

const backendDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../backend");

export interface BackendProcess {
  url: string;
  stop: () => Promise<void>;
}

export function startBackend(env: Record<string, string> = {}): Promise<BackendProcess> {
  const child = spawn(process.execPath, ["--import", "tsx", "src/main.ts"], {
    cwd: backendDir,
    env: { ...process.env, PORT: "0", BACKEND_TEST_HOOKS: "1", ...env },
    stdio: ["ignore", "pipe", "inherit"],
  });
  return new Promise((resolve, reject) => {
    let out = "";
    const timer = setTimeout(() => reject(new Error(`backend did not start: ${out}`)), TEST_BOUND_MS);
    child.once("exit", (code: number | null) => reject(new Error(`backend exited with ${code}: ${out}`)));
    child.stdout.on("data", (chunk: Buffer) => {
      out += chunk.toString();
      const m = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(out);
      if (m) {
        clearTimeout(timer);
        resolve({
          url: m[1],
          stop: () =>
            new Promise<void>((done) => {
              child.once("exit", () => done());
              child.kill("SIGTERM");
            }),
        });
      }
    });
  });
}
