// Builds the production page into dist-e2e (or the folder given as the first argument) with its
// build settings pointing at the e2e backend. Extra KEY=value arguments override build settings.
import { execFileSync } from "node:child_process";
import { localBackendEnv, webBuildEnv, webDir } from "./local-env.mjs";

const [outDir = "dist-e2e", ...overrides] = process.argv.slice(2);
const env = { ...process.env, ...webBuildEnv("http://127.0.0.1:18787", localBackendEnv()) };
for (const o of overrides) env[o.slice(0, o.indexOf("="))] = o.slice(o.indexOf("=") + 1);
execFileSync("npx", ["vite", "build", "--outDir", outDir], { cwd: webDir, env, stdio: "inherit" });
