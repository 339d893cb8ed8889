// The checkout's local backend settings (signing secret + anonymous key, made once in .local/),
// and the page's build settings that point it at a local backend. The production build, the
// benchmarks and the tests all build the page this way.
import { execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const webDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
export const backendDir = path.resolve(webDir, "../backend");

export function localBackendEnv() {
  const text = execFileSync(process.execPath, ["--import", "tsx", "src/local-env.ts"], {
    cwd: backendDir,
    encoding: "utf8",
  });
  const env = {};
  for (const line of text.split("\n")) {
    const eq = line.indexOf("=");
    if (eq > 0) env[line.slice(0, eq)] = line.slice(eq + 1);
  }
  return env;
}

export function webBuildEnv(backendUrl, backendEnv) {
  return {
    VITE_SUPABASE_URL: backendUrl,
    VITE_SUPABASE_ANON_KEY: backendEnv.BACKEND_ANON_KEY ?? "",
    VITE_CHAT_ENDPOINT: `${backendUrl}/api/chat`,
    VITE_FONT_BASE: `${backendUrl}/fonts`,
    // Outside services that replies, tools and avatars link to: the local backend stands in.
    VITE_IMAGE_GEN_BASE: `${backendUrl}/image-gen`,
    VITE_CALENDAR_BASE: backendUrl,
    VITE_FEED_BASE: `${backendUrl}/feeds`,
    VITE_REDIRECT_BASE: `${backendUrl}/redirect`,
    VITE_EMOJI_BASE: `${backendUrl}/emoji`,
  };
}

/** Builds the production page into web/<outDir>, pointed at the backend, with extra KEY=value build settings. */
export function buildPage(outDir, backendUrl, settings = [], stdio = "inherit") {
  const env = { ...process.env, ...webBuildEnv(backendUrl, localBackendEnv()) };
  for (const s of settings) env[s.slice(0, s.indexOf("="))] = s.slice(s.indexOf("=") + 1);
  execFileSync("npx", ["vite", "build", "--outDir", outDir], { cwd: webDir, env, stdio });
}

const BACKEND_FLAG = "--backend=";

/** Reads `<outDir> [--backend=URL] [KEY=value ...]`; the backend defaults to `defaultBackend`. */
export function buildArguments(argv, defaultBackend) {
  const [outDir, ...rest] = argv;
  const backend = rest.find((a) => a.startsWith(BACKEND_FLAG))?.slice(BACKEND_FLAG.length) ?? defaultBackend;
  return { outDir, backend, settings: rest.filter((a) => !a.startsWith(BACKEND_FLAG)) };
}
