// Builds the production page into dist-e2e (or the folder given as the first argument) with its
// build settings pointing at the e2e backend, or at the one given as --backend=URL. Extra
// KEY=value arguments override build settings.
import { execFileSync } from "node:child_process";
import { E2E_BACKEND_URL, localBackendEnv, webBuildEnv, webDir } from "./local-env.mjs";

const BACKEND_FLAG = "--backend=";
const [outDir = "dist-e2e", ...rest] = process.argv.slice(2);
const backend = rest.find((a) => a.startsWith(BACKEND_FLAG))?.slice(BACKEND_FLAG.length) ?? E2E_BACKEND_URL;
const overrides = rest.filter((a) => !a.startsWith(BACKEND_FLAG));
const env = { ...process.env, ...webBuildEnv(backend, localBackendEnv()) };
for (const o of overrides) env[o.slice(0, o.indexOf("="))] = o.slice(o.indexOf("=") + 1);
execFileSync("npx", ["vite", "build", "--outDir", outDir], { cwd: webDir, env, stdio: "inherit" });
