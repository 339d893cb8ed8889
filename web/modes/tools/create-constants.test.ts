import { describe, expect, it } from "vitest";
import { createConstants } from "./create-constants";

describe("createConstants", () => {
  it.each([
    ["one string", 'say("hello world")', 'HELLO_WORLD = "hello world"\nsay(HELLO_WORLD)'],
    ["a repeated string keeps its name and repeats its line", 'f("ab", "ab")', 'AB = "ab"\nAB = "ab"\nf(AB, AB)'],
    ["short and $-strings stay quoted", 'f("a", "$x1", "")', 'f("a", "$x1", "")'],
    ["a leading non-letter gives a leading _", 'f(" 2go")', '_GO = " 2go"\nf(_GO)'],
    ["digits are dropped", 'f("a1b")', 'A_B = "a1b"\nf(A_B)'],
    [
      "letterless strings count up",
      'f("12", "34", "12")',
      'VAR_1 = "12"\nVAR_2 = "34"\nVAR_1 = "12"\nf(VAR_1, VAR_2, VAR_1)',
    ],
    ["CJK strings are letterless", 'f("你好")', 'VAR_1 = "你好"\nf(VAR_1)'],
    ["an unclosed quote stays as written", 'f("ok") + "rest', 'OK = "ok"\nf(OK) + "rest'],
    ["no strings", "", ""],
  ])("%s", (_case, code, expected) => expect(createConstants(code)).toBe(expected));

  it.each([
    ["strings that differ only in punctuation or case", 'a("Hello, World"); b("hello world"); c("HELLO-WORLD")'],
    ["a suffix that meets a later natural name", 'a("var"); b("Var"); c("12"); d("34")'],
  ])("gives different strings different names: %s", (_case, code) => {
    const lines = createConstants(code).split("\n");
    const declarations = lines.filter((l) => l.includes(" = "));
    const byName = new Map<string, string>();
    for (const line of declarations) {
      const [name, value] = line.split(" = ");
      expect(byName.get(name) ?? value, `${name} names two strings`).toBe(value);
      byName.set(name, value);
    }
    expect(byName.size).toBe(declarations.length);
  });
});
