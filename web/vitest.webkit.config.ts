import os from "node:os";
import { defineConfig } from "vitest/config";

// The WebKit pass: user journeys in the shell's own window (scripts/test-webkit.sh builds the
// page and the shell's automation build, then runs this). Each file opens one window on a
// display of its own, so a few run side by side (fewer on a small machine).
export default defineConfig({
  test: {
    include: ["e2e/webkit/**/*.webkit.ts"],
    environment: "node",
    globalSetup: ["./e2e/webkit/backend.ts"],
    maxWorkers: Math.max(1, Math.min(3, os.availableParallelism() - 1)),
    testTimeout: 240_000,
    hookTimeout: 120_000,
  },
});
