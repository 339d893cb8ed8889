// The lint's rails, proven on small files: each case is linted as if it stood at `file`, and must
// draw exactly the listed rules. Imports point at real modules, so resolution is the real one.
import { ESLint } from "eslint";
import path from "node:path";
import { beforeAll, describe, expect, it } from "vitest";

const webDir = path.resolve(import.meta.dirname, "..");
let eslint: ESLint;

beforeAll(() => {
  // The fixtures folder is left out of the ordinary lint run, since its files fail on purpose.
  eslint = new ESLint({ cwd: webDir, ignore: false });
});

async function rulesBroken(file: string, code: string): Promise<string[]> {
  const [result] = await eslint.lintText(code, { filePath: path.join(webDir, file) });
  return result.messages.map((m) => m.ruleId ?? `fatal: ${m.message}`);
}

interface Case {
  name: string;
  file: string;
  code: string;
  broken: string[];
}

const cases: Case[] = [
  {
    name: "two TypeScript files importing each other",
    file: "test/lint-fixtures/cycle-a.ts",
    code: 'import { second } from "./cycle-b";\nexport const first = (): string => second();\n',
    broken: ["import-x/no-cycle"],
  },
  {
    name: "an import that resolves to no file",
    file: "engine/fixture.ts",
    code: 'import { newMessage } from "./no-such-module";\nexport const make = newMessage;\n',
    broken: ["import-x/no-unresolved"],
  },
  {
    name: "a package that is not installed",
    file: "shared/fixture.ts",
    code: 'import { thing } from "no-such-package-here";\nexport const used = thing;\n',
    broken: ["import-x/no-unresolved"],
  },
  {
    name: "TypeScript imports with and without the extension",
    file: "engine/fixture.ts",
    code: 'import { newMessage } from "./records";\nimport { atom } from "./atoms.ts";\nexport const used = [newMessage, atom];\n',
    broken: [],
  },
  {
    name: "a feature importing zustand",
    file: "modes/fixture.ts",
    code: 'import { create } from "zustand";\nexport const make = create;\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "a feature importing a jotai subpath",
    file: "chat/fixture.ts",
    code: 'import { atomWithReset } from "jotai/utils";\nexport const make = atomWithReset;\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "a feature importing immer's types",
    file: "modes/games/fixture.ts",
    code: 'import type { Draft } from "immer";\nexport type Mutable = Draft<{ a: number }>;\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "an engine file beside the wrappers importing zustand",
    file: "engine/session/fixture.ts",
    code: 'import { create } from "zustand";\nexport const make = create;\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "the atoms module importing jotai",
    file: "engine/atoms.ts",
    code: 'import { atom } from "jotai";\nexport const flag = atom(false);\n',
    broken: [],
  },
  {
    name: "the atoms module importing zustand",
    file: "engine/atoms.ts",
    code: 'import { create } from "zustand";\nexport const make = create;\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "the engine importing React",
    file: "engine/session/fixture.ts",
    code: 'import { useEffect } from "react";\nexport const effect = useEffect;\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "the engine importing a Mantine component",
    file: "engine/fixture.ts",
    code: 'import { Button } from "@mantine/core";\nexport const View = Button;\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "an engine wrapper importing React",
    file: "engine/atoms.ts",
    code: 'import { atom } from "jotai";\nimport { useState } from "react";\nexport const used = [atom, useState];\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "the engine importing the toast",
    file: "engine/session/fixture.ts",
    code: 'import { toast } from "../../shared/ui/toast";\nexport const say = toast;\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "a feature importing the toast",
    file: "chat/fixture.ts",
    code: 'import { toast } from "../shared/ui/toast";\nexport const say = toast;\n',
    broken: [],
  },
  {
    name: "page code importing the tests' session builders",
    file: "chat/fixture.ts",
    code: 'import { messages } from "../test/session-fixtures";\nexport const make = messages;\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "a unit test importing the tests' session builders",
    file: "chat/fixture.test.ts",
    code: 'import { messages } from "../test/session-fixtures";\nexport const make = messages;\n',
    broken: [],
  },
  {
    name: "page code importing the browser tests' settings",
    file: "app/fixture.ts",
    code: 'import { E2E_BACKEND_PORT } from "../e2e/local-env.mjs";\nexport const port = E2E_BACKEND_PORT;\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "page code importing the unit tests' set-up",
    file: "shared/fixture.ts",
    code: 'import "../test/setup";\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "page code importing the local backend",
    file: "engine/fixture.ts",
    code: 'import { signJwt } from "../../backend/src/jwt";\nexport const sign = signJwt;\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "a feature importing the avatar module",
    file: "chat/fixture.tsx",
    code: 'import { Avatar } from "../settings/emoji/Avatar";\nexport const View = () => <Avatar avatar="1f600" />;\n',
    broken: [],
  },
  {
    name: "a feature importing the emoji library behind the avatar",
    file: "chat/fixture.ts",
    code: 'import { EmojiView } from "../settings/emoji/emoji-library";\nexport const View = EmojiView;\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "a feature importing a field of the model-settings form",
    file: "modes/fixture.ts",
    code: 'import { NumberField } from "../settings/edit/NumberField";\nexport const Field = NumberField;\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "a benchmark script importing the browser tests' settings",
    file: "bench/fixture.mjs",
    code: 'import { E2E_BACKEND_PORT } from "../e2e/local-env.mjs";\nexport const port = E2E_BACKEND_PORT;\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "a build script importing the unit tests' set-up",
    file: "build/fixture.mjs",
    code: 'import "../test/setup.ts";\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "a browser tests' script with an unused name",
    file: "e2e/fixture.mjs",
    code: "const unused = 1;\n",
    broken: ["@typescript-eslint/no-unused-vars"],
  },
  {
    name: "a benchmark importing a package that only another package brought along",
    file: "bench/fixture.mjs",
    code: 'import { minimatch } from "minimatch";\nexport const match = minimatch;\n',
    broken: ["import-x/no-extraneous-dependencies"],
  },
  {
    name: "a benchmark's page script with an unresolved import",
    file: "bench/palette-page/fixture.jsx",
    code: 'import { x } from "./nowhere.jsx";\nexport const y = x;\n',
    broken: ["import-x/no-unresolved"],
  },
  {
    name: "an engine component writing JSX, whose runtime import the compiler adds",
    file: "engine/fixture.tsx",
    code: "export const View = () => <div>state</div>;\n",
    broken: ["no-restricted-syntax"],
  },
  {
    name: "the engine importing React when it is needed",
    file: "engine/fixture.ts",
    code: 'export const load = () => import("react");\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "a feature importing zustand when it is needed",
    file: "modes/fixture.ts",
    code: 'export const load = () => import("zustand");\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "a feature importing zustand by its file in node_modules",
    file: "chat/fixture.ts",
    code: 'export * from "../node_modules/zustand/esm/index.mjs";\n',
    broken: ["import-x/no-restricted-paths"],
  },
  {
    name: "the engine importing a feature when it is needed",
    file: "engine/fixture.ts",
    code: 'export const load = () => import("../chat/delete-all-chats");\n',
    broken: ["import-x/no-restricted-paths"],
  },
  ...["@tabler/icons-react", "react-markdown", "@hello-pangea/dnd"].map((name) => ({
    name: `the engine importing ${name}`,
    file: "engine/session/fixture.ts",
    code: `import * as ui from "${name}";\nexport { ui };\n`,
    broken: ["import-x/no-restricted-paths"],
  })),
  ...[
    ["vitest", "chat/fixture.ts"],
    ["@testing-library/react", "shared/fixture.ts"],
    ["fast-check", "modes/fixture.ts"],
    ["@playwright/test", "app/fixture.ts"],
    ["playwright-core", "settings/fixture.ts"],
  ].map(([name, file]) => ({
    name: `page code importing the test library ${name}`,
    file,
    code: `import * as lib from "${name}";\nexport { lib };\n`,
    broken: ["import-x/no-extraneous-dependencies"],
  })),
  {
    name: "a unit test importing the test libraries",
    file: "engine/fixture.test.ts",
    code: 'import fc from "fast-check";\nimport { render } from "@testing-library/react";\nexport const used = [fc, render];\n',
    broken: [],
  },
  {
    name: "a CommonJS file in the engine requiring zustand",
    file: "engine/fixture.cjs",
    code: 'const { create } = require("zustand");\nmodule.exports = create;\n',
    broken: ["@typescript-eslint/no-require-imports", "import-x/no-restricted-paths"],
  },
  {
    name: "a CommonJS file with an unused name",
    file: "bench/fixture.cjs",
    code: "const unused = 1;\n",
    broken: ["@typescript-eslint/no-unused-vars"],
  },
  {
    name: "a CommonJS TypeScript file in shared/ importing the engine",
    file: "shared/fixture.cts",
    code: 'import { newMessage } from "../engine/records";\nexport const make = newMessage;\n',
    broken: ["import-x/no-restricted-paths"],
  },
];

// The layers' rules, one planted file per forbidden direction: each zone of the rules is met by
// exactly one of these, so removing any zone fails its case.
const FEATURES = ["chat", "accounts", "modes", "settings"];
// A real module of each layer for the planted files to import; a feature's is an inner file.
const MODULE_IN: Record<string, string> = {
  shared: "shared/constants.ts",
  engine: "engine/records.ts",
  chat: "chat/export/listing.ts",
  accounts: "accounts/field-checks.ts",
  modes: "modes/games/game-records.ts",
  settings: "settings/emoji/emoji-image-url.ts",
  app: "app/startup/hash-route.ts",
  "shared/ui": "shared/ui/copy-notice.ts",
  "shared/frame": "shared/frame/drag-region.ts",
};
// [the importing layer, the layer it must not import]
const FORBIDDEN_LAYERS: [string, string][] = [
  ...["engine", ...FEATURES, "app"].map((above): [string, string] => ["shared", above]),
  ...[...FEATURES, "app"].map((above): [string, string] => ["engine", above]),
  ["engine", "shared/ui"],
  ["engine", "shared/frame"],
  ...FEATURES.map((feature): [string, string] => [feature, "app"]),
  ...FEATURES.flatMap((feature) =>
    FEATURES.filter((other) => other !== feature).map((other): [string, string] => [feature, other]),
  ),
];
// What the page, its build and the benchmarks run, planted at a file of each, and the test code
// none of them may import.
const NOT_TEST_CODE: Record<string, string> = {
  shared: "shared/fixture.ts",
  engine: "engine/fixture.ts",
  chat: "chat/fixture.ts",
  accounts: "accounts/fixture.ts",
  modes: "modes/fixture.ts",
  settings: "settings/fixture.ts",
  app: "app/fixture.ts",
  build: "build/fixture.mjs",
  bench: "bench/fixture.mjs",
  "the page's build settings": "vite.config.ts",
};
const TEST_CODE: Record<string, string> = {
  "the browser tests' settings": "e2e/local-env.mjs",
  "the unit tests' bounds": "test/bounds.ts",
  "the local backend": "../backend/src/jwt.ts",
};
// A unit test beside the code of each layer.
const UNIT_TEST_IN: Record<string, string> = {
  shared: "shared/config/build-settings.test.ts",
  engine: "engine/records.test.ts",
  chat: "chat/export/export-text.test.ts",
  accounts: "accounts/backend-client.test.ts",
  modes: "modes/event/clock-time.test.ts",
  settings: "settings/prompt-library/prompt-store.test.ts",
  app: "app/frame/home-submit.test.ts",
};

function importing(file: string, module: string): string {
  const specifier = path.relative(path.dirname(file), module);
  return `import "${specifier.startsWith(".") ? specifier : `./${specifier}`}";\n`;
}

const zoneCases: Case[] = [
  ...FORBIDDEN_LAYERS.map(([layer, above]) => {
    const file = `${layer}/fixture.ts`;
    return {
      name: `${layer}/ importing ${MODULE_IN[above]}`,
      file,
      code: importing(file, MODULE_IN[above]),
      broken: ["import-x/no-restricted-paths"],
    };
  }),
  ...Object.entries(NOT_TEST_CODE).flatMap(([what, file]) =>
    Object.entries(TEST_CODE).map(([testCode, module]) => ({
      name: `${what} importing ${testCode}`,
      file,
      code: importing(file, module),
      broken: ["import-x/no-restricted-paths"],
    })),
  ),
  ...Object.entries(NOT_TEST_CODE).map(([what, file]) => {
    const module = UNIT_TEST_IN[what] ?? UNIT_TEST_IN.shared;
    return {
      name: `${what} importing ${module}`,
      file,
      code: importing(file, module),
      broken: ["import-x/no-restricted-paths"],
    };
  }),
];

describe("lint", () => {
  it.each(cases)("$name", async ({ file, code, broken }) => {
    expect(await rulesBroken(file, code)).toEqual(broken);
  });
});

describe("lint of the layers", () => {
  it.each(zoneCases)("$name", async ({ file, code, broken }) => {
    expect(await rulesBroken(file, code)).toEqual(broken);
  });
});
