// Where the AI client gets the signed-in user's access token when no API key is stored. The
// page's entry module registers the accounts' token getter here, so the engine needs no import of it.
export type TokenSource = () => Promise<string | null | undefined> | string | null | undefined;

let source: TokenSource = () => null;

export function setTokenSource(fn: TokenSource): void {
  source = fn;
}

/** The current access token, or null when there is none or the getter fails. */
export async function readSourceToken(): Promise<string | null> {
  try {
    const token = await source();
    return typeof token === "string" && token.trim() ? token : null;
  } catch {
    return null;
  }
}
