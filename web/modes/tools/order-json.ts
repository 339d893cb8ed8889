// "Order JSON": JSON or JSON5 with every object's keys sorted, written compactly.
import JSON5 from "json5";

/** Removes the first "//" comment outside a string, through its line break. */
export function removeCodeComments(text: string): string {
  let inString = false;
  for (let i = 0; i < text.length; i++) {
    const ch = text[i];
    if (inString) {
      if (ch === "\\") i++;
      else if (ch === '"') inString = false;
    } else if (ch === '"') {
      inString = true;
    } else if (ch === "/" && text[i + 1] === "/") {
      const lineEnd = text.indexOf("\n", i);
      return text.slice(0, i) + (lineEnd === -1 ? text.slice(i) : text.slice(lineEnd + 1));
    }
  }
  return text;
}

export function sortKeysDeep(value: unknown): unknown {
  if (Array.isArray(value)) return value.map(sortKeysDeep);
  if (value === null || typeof value !== "object") return value;
  const record = value as Record<string, unknown>;
  // fromEntries defines own properties, so a "__proto__" key stays a key.
  return Object.fromEntries(
    Object.keys(record)
      .sort()
      .map((key) => [key, sortKeysDeep(record[key])]),
  );
}

function parseLoose(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return JSON5.parse(text);
  }
}

export function orderJson(text: string): string {
  try {
    return JSON.stringify(sortKeysDeep(parseLoose(removeCodeComments(text))));
  } catch {
    // Neither JSON nor JSON5, or nested too deeply to copy.
    return "Error";
  }
}
