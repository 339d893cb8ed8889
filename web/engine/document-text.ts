// JSON text of a stored document, equal to JSON.stringify, that reuses the text of every record
// held in a list (sessions, their messages, modes, prompts) while that record is the same object.
// Stores change records by replacing them, never in place, so an unchanged object has unchanged
// text: one streamed update then writes out only its own message and the lists that hold it.

const textOf = new WeakMap<object, string>();

function member(value: unknown, inList: boolean): string | undefined {
  if (value === null) return "null";
  switch (typeof value) {
    case "string":
    case "number":
    case "boolean":
      return JSON.stringify(value);
    case "undefined":
    case "function":
    case "symbol":
      return undefined;
    case "bigint":
      return JSON.stringify(value); // throws, as JSON.stringify does
  }
  const object = value as object & { toJSON?: unknown };
  if (typeof object.toJSON === "function") return JSON.stringify(object);
  if (inList) {
    const known = textOf.get(object);
    if (known !== undefined) return known;
  }
  let out: string;
  if (Array.isArray(object)) {
    out = `[${object.map((item) => member(item, true) ?? "null").join(",")}]`;
  } else {
    const parts: string[] = [];
    for (const key of Object.keys(object)) {
      const text = member((object as Record<string, unknown>)[key], false);
      if (text !== undefined) parts.push(`${JSON.stringify(key)}:${text}`);
    }
    out = `{${parts.join(",")}}`;
  }
  if (inList) textOf.set(object, out);
  return out;
}

/** The text of {"state", "version"}, as JSON.stringify writes it. */
export function documentText(state: object, version: number): string {
  return `{"state":${member(state, false) ?? "null"},"version":${JSON.stringify(version)}}`;
}

/** The JSON text of a record as it stands in a list of a document, reused while it is the same object. */
export function listedText(record: object): string {
  return member(record, true) ?? "null";
}
