import js from "@eslint/js";
import globals from "globals";
import reactHooks from "eslint-plugin-react-hooks";
import importX, { createNodeResolver } from "eslint-plugin-import-x";
import { createTypeScriptImportResolver } from "eslint-import-resolver-typescript";
import tseslint from "typescript-eslint";
import { existsSync } from "node:fs";
import path from "node:path";

// Layers, bottom to top: shared/, engine/, the features, app/. Each imports only the layers below.
const FEATURES = ["chat", "accounts", "modes", "settings"];
const LAYERS = ["shared", "engine", ...FEATURES, "app"];
// The modules a feature offers the others, relative to its folder.
const NAMED_MODULES = {
  chat: ["./markdown/markdown-view.tsx", "./delete-all-chats.ts"],
  accounts: ["./account-menu.tsx", "./use-auth.ts"],
  modes: [],
  settings: ["./emoji/Avatar.tsx", "./edit/ModelSettingsForm.tsx"],
};
// The only files that import the state libraries: each store is made through them, so every store
// can be reset (store-resets.ts) and the tests' set-up resets them all. Immer's drafts stay inside
// the session store's writes.
const STATE_LIBRARY_WRAPPERS = {
  jotai: ["engine/atoms.ts"],
  zustand: ["engine/stored/persist.ts", "engine/stored/storage-health.ts"],
  immer: ["engine/session/session-state.ts", "engine/session/session-writes.ts", "engine/session/session-lifecycle.ts"],
};
// Code that exists for tests only; nothing the page, its build or the benchmarks run may import it.
const TEST_CODE = ["e2e", "test", "../backend"];
const TEST_FILE = "**/*.test.*";
const TEST_FILES = ["**/*.test.{ts,tsx}", "test/**", "e2e/**"];

const here = (file) => path.resolve(import.meta.dirname, file);
for (const [feature, modules] of Object.entries(NAMED_MODULES)) {
  for (const module of modules) {
    // An exception that names nothing would hide a renamed module's crossings behind a stale name.
    if (!existsSync(here(path.join(feature, module))))
      throw new Error(`eslint.config.js: ${feature}/${module} does not exist`);
  }
}
for (const file of Object.values(STATE_LIBRARY_WRAPPERS).flat()) {
  if (!existsSync(here(file))) throw new Error(`eslint.config.js: ${file} does not exist`);
}

// One zone per forbidden direction. A zone meets the file an import resolves to, whatever the
// import's form: static, `import()`, `require()`, a re-export or a path into node_modules.
const forbid = (target, from, message) => ({ target: `./${target}`, from: `./${from}`, message });
const ENGINE_UI_MESSAGE = "engine/ holds state and rules: what the user sees and how is the features'";
const layerZones = [
  ...LAYERS.slice(1).map((from) => forbid("shared", from, `shared/ is the base: it imports no ${from}/`)),
  ...[...FEATURES, "app"].map((from) => forbid("engine", from, `engine/ imports shared/ only, never ${from}/`)),
  ...["shared/ui", "shared/frame"].map((from) => forbid("engine", from, `${ENGINE_UI_MESSAGE} (${from}/ too)`)),
  ...FEATURES.map((feature) => forbid(feature, "app", `${feature}/ must not import app/, the layer above it`)),
];
const featureZones = FEATURES.flatMap((target) =>
  FEATURES.filter((from) => from !== target).map((from) => ({
    ...forbid(
      target,
      from,
      `${target}/ imports ${from}/ only through its named modules: ${NAMED_MODULES[from].join(", ") || "none"}`,
    ),
    except: NAMED_MODULES[from],
  })),
);
// The page, its build and the benchmarks: what they import must not change with a test.
const NOT_TEST_CODE = [...LAYERS, "build", "vite.config.ts", "bench"];
const testCodeZones = NOT_TEST_CODE.flatMap((target) =>
  [...TEST_CODE, TEST_FILE].map((from) =>
    forbid(target, from, `${target}/ is not test code: it must not import ${from}`),
  ),
);

const STATE_LIBRARIES = Object.keys(STATE_LIBRARY_WRAPPERS);
const stateLibraryZones = (libraries) =>
  libraries.map((name) => ({
    target: LAYERS.map((layer) => `./${layer}`),
    from: `./node_modules/${name}`,
    message: `${name} is used through its wrapper: ${STATE_LIBRARY_WRAPPERS[name].join(", ")}`,
  }));
// Of the packages, the engine uses these alone: no UI library (React, Mantine, icons, Markdown,
// drag and drop), and nothing new without a look at whether it belongs in the engine.
const ENGINE_PACKAGES = ["nanoid", ...STATE_LIBRARIES];
const enginePackageZone = {
  target: "./engine",
  from: "./node_modules",
  except: ENGINE_PACKAGES.map((name) => `./${name}`),
  message: `${ENGINE_UI_MESSAGE}; of the packages it uses ${ENGINE_PACKAGES.join(", ")} only`,
};
const zonesWith = (stateLibraries) => [
  ...layerZones,
  ...featureZones,
  ...testCodeZones,
  ...stateLibraryZones(stateLibraries),
  enginePackageZone,
];
const restrictedPaths = (zones) => ["error", { basePath: import.meta.dirname, zones }];

export default tseslint.config(
  { ignores: ["dist", "dist-*", "node_modules", "test-results", "playwright-report", "test/lint-fixtures"] },
  {
    extends: [js.configs.recommended, ...tseslint.configs.recommended, importX.flatConfigs.typescript],
    files: ["**/*.{ts,tsx,mts,cts,js,jsx,mjs,cjs}"],
    languageOptions: {
      ecmaVersion: 2023,
      globals: { ...globals.browser, ...globals.node },
    },
    plugins: { "react-hooks": reactHooks },
    settings: {
      "import-x/resolver-next": [
        createTypeScriptImportResolver({ project: here("tsconfig.json") }),
        createNodeResolver(),
      ],
    },
    rules: {
      ...reactHooks.configs.recommended.rules,
      "@typescript-eslint/no-explicit-any": "error",
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
      // Packages hold no imports back into this tree, so the search stays inside it.
      "import-x/no-cycle": ["error", { ignoreExternal: true }],
      "import-x/no-unresolved": "error",
      // A package found only because another one brought it along breaks when that one drops it.
      "import-x/no-extraneous-dependencies": "error",
      "import-x/no-restricted-paths": restrictedPaths(zonesWith(STATE_LIBRARIES)),
    },
  },
  {
    // Tests keep to the layers and the wrappers but may use the test helpers and test libraries.
    files: TEST_FILES,
    rules: {
      "import-x/no-restricted-paths": restrictedPaths([
        ...layerZones,
        ...featureZones,
        ...stateLibraryZones(STATE_LIBRARIES),
      ]),
    },
  },
  ...[...new Set(Object.values(STATE_LIBRARY_WRAPPERS).flat())].map((file) => ({
    files: [file],
    rules: {
      "import-x/no-restricted-paths": restrictedPaths(
        zonesWith(STATE_LIBRARIES.filter((name) => !STATE_LIBRARY_WRAPPERS[name].includes(file))),
      ),
    },
  })),
  {
    // The page ships its dependencies alone: a test library (vitest, Testing Library, fast-check,
    // Playwright) or any other dev dependency is no part of it.
    files: LAYERS.map((layer) => `${layer}/**`),
    ignores: ["**/*.test.{ts,tsx}"],
    rules: { "import-x/no-extraneous-dependencies": ["error", { devDependencies: false }] },
  },
  {
    // React's JSX runtime is imported by the compiler, out of sight of the import rules.
    files: ["engine/**"],
    rules: {
      "no-restricted-syntax": ["error", { selector: "JSXElement, JSXFragment", message: ENGINE_UI_MESSAGE }],
    },
  },
  {
    // Playwright fixtures take a `use` callback that is not a React hook.
    files: ["e2e/**/*.ts"],
    rules: { "react-hooks/rules-of-hooks": "off" },
  },
  {
    // The service worker's prelude: a plain script in the worker's scope, called by the code the
    // build puts after it.
    files: ["build/previous-build-worker.js"],
    languageOptions: { sourceType: "script", globals: { ...globals.serviceworker } },
  },
);
