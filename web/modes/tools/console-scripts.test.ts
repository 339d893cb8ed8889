import { describe, expect, it } from "vitest";
import { selectorToCombinedText, selectorToList, stripLastNthChild } from "./console-scripts";

// Runs a generated script as the console would, with `document` and `copy` of our own.
function runScript(script: string, items: string[]): { copied: unknown; seen: string; result: unknown } {
  let copied: unknown;
  let seen = "";
  const document = {
    querySelectorAll: (selector: string) => {
      seen = selector;
      return items.map((textContent) => ({ textContent }));
    },
  };
  const copy = (value: unknown) => (copied = value);
  const result = new Function("document", "copy", script.replace(/\n(\w+)\n$/, "\nreturn $1\n"))(document, copy);
  return { copied, seen, result };
}

describe("console scripts", () => {
  it.each([
    ["ul > li:nth-child(2) a", "ul > li a"],
    ["tr:nth-child(1) td:nth-child(3)", "tr:nth-child(1) td"],
    ["div:nth-child(2)", "div"],
    ["div.item", "div.item"],
  ])("stripLastNthChild(%s) = %s", (selector, expected) => expect(stripLastNthChild(selector)).toBe(expected));

  it("writes the eight lines of the list script", () => {
    expect(selectorToList(".a")).toBe(
      "let items = []\nlet selector='.a'\nfor (const eachItem of document.querySelectorAll(selector)\n) {\n" +
        "    items.push(eachItem.textContent.trim())\n}\ncopy(items)\nitems\n",
    );
  });

  it.each([
    ["plain", "li.item"],
    ["single quotes", "a[title='x']"],
    ["double quotes and a backslash", 'a[href="\\\\x"]'],
    ["a line break", "a,\nb"],
    ["an attempt to end the literal", "'); alert(1); ('"],
  ])("keeps a selector with %s whole inside the script", (_case, selector) => {
    const list = runScript(selectorToList(selector), [" one ", "two "]);
    expect(list.seen).toBe(selector);
    expect(list.copied).toEqual(["one", "two"]);
    expect(list.result).toEqual(["one", "two"]);
    const text = runScript(selectorToCombinedText(selector), [" one ", "two "]);
    expect(text.seen).toBe(selector);
    expect(text.copied).toBe("onetwo");
  });
});
