import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";

// Build settings reach the page through import.meta.env (VITE_* variables of the build's environment).
export default defineConfig({
  plugins: [react()],
  publicDir: "public",
  build: {
    outDir: "dist",
    emptyOutDir: true,
    sourcemap: false,
  },
  server: { host: "127.0.0.1", port: 5173, strictPort: true },
  preview: { host: "127.0.0.1", port: 4173, strictPort: true },
});
