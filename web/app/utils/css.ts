/** The computed value of a custom property on the body, trimmed. */
export function readCssVariable(name: string): string {
  return getComputedStyle(document.body).getPropertyValue(name).trim();
}
