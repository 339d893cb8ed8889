import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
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

// Build settings reach the page through import.meta.env (VITE_* variables of the build's environment).
export default defineConfig({
  plugins: [react(), iconsPlugin(), headTailPlugin(), serviceWorkerPlugin()],
  publicDir: "public",
  build: {
    outDir: "dist",
    emptyOutDir: true,
    sourcemap: false,
    rollupOptions: { output: { manualChunks: chunkFor } },
  },
  server: { host: "127.0.0.1", port: 5173, strictPort: true },
  preview: { host: "127.0.0.1", port: 4173, strictPort: true },
});
