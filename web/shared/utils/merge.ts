type Section = Record<string, unknown>;

function isSection(value: unknown): value is Section {
  return typeof value === "object" && value !== null;
}

/** Merges source into target in place: sections key by key, anything else (texts, functions, null) replaces. */
export function deepMergeInto(target: Section, source: Section): void {
  for (const key of Object.keys(source)) {
    const value = source[key];
    if (isSection(value)) {
      if (!isSection(target[key])) target[key] = {};
      deepMergeInto(target[key] as Section, value);
    } else {
      target[key] = value;
    }
  }
}
