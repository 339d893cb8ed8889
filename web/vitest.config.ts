import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";

export default defineConfig({
  plugins: [react()],
  test: {
    environment: "jsdom",
    include: ["{shared,app,engine,chat,accounts,modes,settings,test}/**/*.test.{ts,tsx}"],
    setupFiles: ["./test/setup.ts"],
    globalSetup: ["./test/global-setup.ts"],
    restoreMocks: true,
    testTimeout: 15000,
  },
});
