import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import { TEST_BOUND_MS } from "./test/bounds";

export default defineConfig({
  plugins: [react()],
  test: {
    environment: "jsdom",
    include: ["{shared,app,engine,chat,accounts,modes,settings,test}/**/*.test.{ts,tsx}"],
    setupFiles: ["./test/setup.ts"],
    globalSetup: ["./test/global-setup.ts"],
    restoreMocks: true,
    testTimeout: TEST_BOUND_MS,
    hookTimeout: TEST_BOUND_MS,
  },
});
