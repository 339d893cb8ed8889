// "Extract filter for uBlock Origin": a cosmetic filter widened to an attribute-prefix filter.

const NAME_SEPARATORS = ["__", "_", "-"];

export function extractUblockFilter(filter: string): string {
  const isId = filter.startsWith("###");
  const attribute = isId ? "id" : "class";
  const parts = filter.slice(isId ? 3 : 2).split(".");
  for (const part of parts) {
    const separator = NAME_SEPARATORS.find((s) => part.includes(s));
    if (!separator) continue;
    const prefix = part.slice(0, part.lastIndexOf(separator));
    return `##[${attribute}^="${prefix}"]`;
  }
  return "";
}
