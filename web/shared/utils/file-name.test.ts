import { describe, expect, it } from "vitest";
import { MAX_FILE_STEM_BYTES, safeFileName } from "./file-name";

describe("safeFileName", () => {
  it.each([
    ["an ordinary name", "Trip plan.md", "Trip plan.md"],
    ["a title ending in a line break", "Trip plan\n.md", "Trip plan.md"],
    ["line breaks and tabs inside", "Trip\r\nplan\tfor\u2028May.json", "Trip plan for May.json"],
    ["a NUL", "nul\u0000after.png", "nul after.png"],
    ["separators", "a\\b/c.md", "a_b_c.md"],
    ["a path that climbs", "../../.profile.md", "_.._.profile.md"],
    ["an empty topic", ".md", "download.md"],
    ["a topic of spaces and dots", " . \n .json", "download.json"],
    ["a hidden-file dot", ".bashrc.md", "bashrc.md"],
    ["runs of white space", "a   b \u00a0 c.md", "a b c.md"],
    ["direction controls that disguise the extension", "notes\u202egpj.md", "notes gpj.md"],
    ["dots inside the stem", "v1.2 notes.md", "v1.2 notes.md"],
    ["no extension", "modes", "modes"],
    ["a name that is only an extension-like tail", "a.b c", "a.b c"],
  ])("%s: %j -> %j", (_what, name, expected) => {
    expect(safeFileName(name)).toBe(expected);
  });

  it("cuts a long stem between characters and keeps the extension", () => {
    const name = safeFileName(`${"长".repeat(300)}.md`);
    expect(name.endsWith(".md")).toBe(true);
    const stem = name.slice(0, -3);
    expect(new TextEncoder().encode(stem).length).toBeLessThanOrEqual(MAX_FILE_STEM_BYTES);
    expect(stem).toBe("长".repeat(stem.length));
    expect(safeFileName(`${"😀".repeat(100)}.png`).slice(0, -4)).toMatch(/^(😀)+$/u);
  });
});
