import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import { createRequire } from "node:module";
import { appPorts } from "./build/app-ports";
import { headTailPlugin, iconsPlugin, serviceWorkerPlugin } from "./build/page-plugins";

// The libraries the entry imports first, in a chunk of their own the page preloads. The UI
// library is left to the bundler: the parts the first screen uses go with the entry, and each
// part only a later page or the palette uses goes with that page's chunk. Forcing every part into
// one preloaded chunk made the page load all of them before its first frame.
const VENDOR = ["react", "react-dom", "scheduler", "react-router", "zustand", "immer", "jotai", "@supabase"];

function packageOf(id: string): string | null {
  const m = /node_modules\/((?:@[^/]+\/)?[^/]+)/.exec(id);
  return m ? m[1] : null;
}

function chunkFor(id: string): string | undefined {
  const pkg = packageOf(id);
  // Styles stay with the entry, so the page links one stylesheet.
  if (!pkg || id.endsWith(".css")) return undefined;
  if (VENDOR.some((p) => pkg === p || pkg.startsWith(p + "/"))) return "vendor";
  return undefined;
}

// The app's own ports, which the local backend answers (a tool's default port may be another project's).
const ports = appPorts();

// Build settings reach the page through import.meta.env (VITE_* variables of the build's environment).
export default defineConfig({
  plugins: [react(), iconsPlugin(), headTailPlugin(), serviceWorkerPlugin()],
  publicDir: "public",
  // The Markdown parser's entity decoder: its browser build reads entities through the DOM, which
  // the parser's worker has not, so the page takes the build that works everywhere (Node's).
  resolve: {
    alias: {
      "decode-named-character-reference": createRequire(import.meta.url).resolve("decode-named-character-reference"),
    },
  },
  build: {
    outDir: "dist",
    emptyOutDir: true,
    sourcemap: false,
    rollupOptions: { output: { manualChunks: chunkFor } },
  },
  // The Markdown parser's worker is a module worker, like the page's own scripts. It takes the
  // address filter from react-markdown, whose module also imports React: React's own module does
  // nothing when loaded, so the worker leaves it out.
  worker: {
    format: "es",
    rollupOptions: { treeshake: { moduleSideEffects: (id) => !/\/node_modules\/react\//.test(id) } },
  },
  server: { host: "127.0.0.1", port: ports.dev, strictPort: true },
  preview: { host: "127.0.0.1", port: ports.preview, strictPort: true },
});
