// Developer-console scripts that collect the text of the elements a CSS selector matches.

/** Cuts the last ":nth-child(...)" so the selector matches all siblings, not one. */
export function stripLastNthChild(selector: string): string {
  if (!selector.includes(":nth-child(")) return selector;
  const start = selector.lastIndexOf(":nth-child");
  const space = selector.indexOf(" ", start);
  return selector.slice(0, start) + (space === -1 ? "" : selector.slice(space));
}

const ESCAPES: Record<string, string> = {
  "\\": "\\\\",
  "'": "\\'",
  "\n": "\\n",
  "\r": "\\r",
  "\u2028": "\\u2028",
  "\u2029": "\\u2029",
};

/** A single-quoted script literal, so quotes or backslashes in the selector cannot end it. */
function stringLiteral(text: string): string {
  return "'" + text.replace(/[\\'\n\r\u2028\u2029]/g, (ch) => ESCAPES[ch]) + "'";
}

function script(selector: string, init: string, add: string, name: string): string {
  return [
    init,
    "let selector=" + stringLiteral(stripLastNthChild(selector)),
    "for (const eachItem of document.querySelectorAll(selector)",
    ") {",
    "    " + add,
    "}",
    `copy(${name})`,
    name,
  ]
    .map((line) => line + "\n")
    .join("");
}

export function selectorToList(selector: string): string {
  return script(selector, "let items = []", "items.push(eachItem.textContent.trim())", "items");
}

export function selectorToCombinedText(selector: string): string {
  return script(selector, "let text = ''", "text+=eachItem.textContent.trim()", "text");
}
