// JSON text of a stored document, equal to JSON.stringify, that reuses the text of every record
// held inside the state's members (sessions and their messages in lists, modes and prompts in
// maps keyed by id) while that record is the same object. Stores change records by replacing
// them, never in place, so an unchanged object has unchanged text: one streamed update then
// writes out only its own message and the records that hold it, and one edited prompt only itself.

const textOf = new WeakMap<object, string>();

// Records at this depth or deeper are held by a member of the state: the state itself and its
// own members (which every change replaces anyway) are written afresh.
const REUSED_FROM_DEPTH = 2;

// Member names that need no escaping (ids, field names) are quoted as they stand.
const PLAIN_NAME = /^[\w-]*$/;
const nameText = (name: string) => (PLAIN_NAME.test(name) ? `"${name}"` : JSON.stringify(name));

function member(value: unknown, depth: number): string | undefined {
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
  // Lists are joined again from their items' texts, which is cheap; keeping their text as well
  // would hold a third copy of a long conversation.
  const reused = depth >= REUSED_FROM_DEPTH && !Array.isArray(object);
  if (reused) {
    const known = textOf.get(object);
    if (known !== undefined) return known;
  }
  let out: string;
  if (Array.isArray(object)) {
    out = `[${object.map((item) => member(item, depth + 1) ?? "null").join(",")}]`;
  } else {
    const parts: string[] = [];
    for (const key of Object.keys(object)) {
      const text = member((object as Record<string, unknown>)[key], depth + 1);
      if (text !== undefined) parts.push(`${nameText(key)}:${text}`);
    }
    out = `{${parts.join(",")}}`;
  }
  if (reused) textOf.set(object, out);
  return out;
}

/** The text of {"state", "version"}, as JSON.stringify writes it. */
export function documentText(state: object, version: number): string {
  return `{"state":${member(state, 0) ?? "null"},"version":${JSON.stringify(version)}}`;
}

/** The JSON text of a record as it stands inside a document, reused while it is the same object. */
export function listedText(record: object): string {
  return member(record, REUSED_FROM_DEPTH) ?? "null";
}
