import js from "@eslint/js";
import globals from "globals";
import reactHooks from "eslint-plugin-react-hooks";
import importX from "eslint-plugin-import-x";
import tseslint from "typescript-eslint";

// Features may use shared/ and engine/, never each other; engine/ never reaches into features.
const FEATURES = ["chat", "accounts", "modes", "settings"];
const featureZones = FEATURES.flatMap((target) =>
  FEATURES.filter((from) => from !== target).map((from) => ({
    target: `./${target}`,
    from: `./${from}`,
    // Named cross-feature modules: the Markdown view, the avatar (emoji), the model-settings form,
    // and the sign-in state hook.
    except: ["./markdown", "./avatar", "./emoji", "./edit", "./use-auth.ts", "./account-menu.tsx"],
    message: `${target}/ must not import ${from}/ except through its named shared modules`,
  })),
);
const engineZones = FEATURES.map((from) => ({
  target: "./engine",
  from: `./${from}`,
  message: "engine/ must not import feature folders",
}));

export default tseslint.config(
  { ignores: ["dist", "dist-*", "node_modules", "test-results", "playwright-report"] },
  {
    extends: [js.configs.recommended, ...tseslint.configs.recommended],
    files: ["**/*.{ts,tsx}"],
    languageOptions: {
      ecmaVersion: 2023,
      globals: { ...globals.browser, ...globals.node },
    },
    plugins: { "react-hooks": reactHooks, "import-x": importX },
    settings: { "import-x/resolver": { node: { extensions: [".ts", ".tsx", ".js"] } } },
    rules: {
      ...reactHooks.configs.recommended.rules,
      "@typescript-eslint/no-explicit-any": "error",
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
      "import-x/no-cycle": "error",
      "import-x/no-restricted-paths": ["error", { zones: [...featureZones, ...engineZones] }],
    },
  },
  {
    // Playwright fixtures take a `use` callback that is not a React hook.
    files: ["e2e/**/*.ts"],
    rules: { "react-hooks/rules-of-hooks": "off" },
  },
);
