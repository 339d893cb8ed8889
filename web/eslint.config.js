import js from "@eslint/js";
import globals from "globals";
import reactHooks from "eslint-plugin-react-hooks";
import importX from "eslint-plugin-import-x";
import tseslint from "typescript-eslint";
import { existsSync } from "node:fs";
import path from "node:path";

// Layers, bottom to top: shared/, engine/, the features, app/. Each imports only the layers below.
const FEATURES = ["chat", "accounts", "modes", "settings"];
// The modules a feature offers the others, relative to its folder.
const NAMED_MODULES = {
  chat: ["./markdown/markdown-view.tsx"],
  accounts: ["./account-menu.tsx", "./use-auth.ts"],
  modes: [],
  settings: ["./emoji", "./edit"],
};
for (const [feature, modules] of Object.entries(NAMED_MODULES)) {
  for (const module of modules) {
    // An exception that names nothing would hide a renamed module's crossings behind a stale name.
    if (!existsSync(path.resolve(import.meta.dirname, feature, module))) {
      throw new Error(`eslint.config.js: ${feature}/${module} does not exist`);
    }
  }
}

// One zone per forbidden direction.
const forbid = (target, from, message) => ({ target: `./${target}`, from: `./${from}`, message });
const layerZones = [
  ...["engine", ...FEATURES, "app"].map((from) => forbid("shared", from, `shared/ is the base: it imports no ${from}/`)),
  ...[...FEATURES, "app"].map((from) => forbid("engine", from, `engine/ imports shared/ only, never ${from}/`)),
  ...FEATURES.map((feature) => forbid(feature, "app", `${feature}/ must not import app/, the layer above it`)),
];
const featureZones = FEATURES.flatMap((target) =>
  FEATURES.filter((from) => from !== target).map((from) => ({
    ...forbid(target, from, `${target}/ imports ${from}/ only through its named modules: ${NAMED_MODULES[from].join(", ") || "none"}`),
    except: NAMED_MODULES[from],
  })),
);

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
      "import-x/no-restricted-paths": ["error", { zones: [...layerZones, ...featureZones] }],
    },
  },
  {
    // Playwright fixtures take a `use` callback that is not a React hook.
    files: ["e2e/**/*.ts"],
    rules: { "react-hooks/rules-of-hooks": "off" },
  },
);
