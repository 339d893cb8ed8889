/** The computed value of a custom property on the body, trimmed. */
export function readCssVariable(name: string): string {
  return getComputedStyle(document.body).getPropertyValue(name).trim();
}

/** A className from the given names, leaving out the empty and switched-off ones. */
export function classes(...names: Array<string | false | null | undefined>): string {
  return names.filter(Boolean).join(" ");
}
