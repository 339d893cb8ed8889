import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import { headTailPlugin, iconsPlugin, serviceWorkerPlugin } from "./build/page-plugins";

// The libraries the entry imports first, in two chunks of their own the page preloads.
const VENDOR = ["react", "react-dom", "scheduler", "react-router", "zustand", "immer", "jotai", "@supabase"];
const UI = ["@mantine", "@floating-ui", "react-remove-scroll", "react-textarea-autosize", "clsx"];

const LAZY_UI = /node_modules\/(@mantine\/core\/esm\/components\/(Modal|ModalBase|ScrollArea|Highlight|Mark)\/|react-remove-scroll)/;

// What opens the spotlight from anywhere: its store, and the index through which it is imported.
const SPOTLIGHT_OPENER = /@mantine\/spotlight\/esm\/(spotlight\.store|index)\.mjs$/;

function packageOf(id: string): string | null {
  const m = /node_modules\/((?:@[^/]+\/)?[^/]+)/.exec(id);
  return m ? m[1] : null;
}

function chunkFor(id: string): string | undefined {
  const pkg = packageOf(id);
  // Styles stay with the entry, so the page links one stylesheet.
  if (!pkg || id.endsWith(".css")) return undefined;
  if (VENDOR.some((p) => pkg === p || pkg.startsWith(p + "/"))) return "vendor";
  // The palette's spotlight, and the parts of the UI library only it draws, load after the first
  // frame in a chunk of their own; left unnamed, the library's index would pull them into its chunk.
  if ((pkg === "@mantine/spotlight" && !SPOTLIGHT_OPENER.test(id)) || LAZY_UI.test(id)) return "palette-ui";
  if (UI.some((p) => pkg === p || pkg.startsWith(p + "/") || pkg.startsWith(p + "-"))) return "mantine";
  return undefined;
}

// The browser tests' build adds a module of its own that lets a test start modes in the page.
const e2eBridge =
  process.env.TALLOWMERE_E2E_BRIDGE === "1"
    ? {
        input: { index: "index.html", "e2e-modes-bridge": "modes/testing/e2e-modes-bridge.ts" },
        entryFileNames: (chunk: { name: string }) =>
          chunk.name === "e2e-modes-bridge" ? "e2e-modes-bridge.js" : "assets/[name]-[hash].js",
      }
    : null;

// Build settings reach the page through import.meta.env (VITE_* variables of the build's environment).
export default defineConfig({
  plugins: [react(), iconsPlugin(), headTailPlugin(), serviceWorkerPlugin()],
  publicDir: "public",
  build: {
    outDir: "dist",
    emptyOutDir: true,
    sourcemap: false,
    rollupOptions: e2eBridge
      ? { input: e2eBridge.input, output: { manualChunks: chunkFor, entryFileNames: e2eBridge.entryFileNames } }
      : { output: { manualChunks: chunkFor } },
  },
  server: { host: "127.0.0.1", port: 5173, strictPort: true },
  preview: { host: "127.0.0.1", port: 4173, strictPort: true },
});
