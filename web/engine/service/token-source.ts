// Where the AI client gets the signed-in user's access token when no API key is stored, and whom it
// tells when the service refuses a token. The page's entry module registers the accounts' getter
// and handler here, so the engine needs no import of them.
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

/** Answers whether the sign-in the refused token came from has ended on this page. */
export type RefusedTokenHandler = (token: string) => Promise<boolean> | boolean;

let refused: RefusedTokenHandler = () => false;

export function setRefusedTokenHandler(fn: RefusedTokenHandler): void {
  refused = fn;
}

/** Tells the source the AI service refused this token; true when the user must sign in again. */
export async function reportRefusedToken(token: string): Promise<boolean> {
  try {
    return (await refused(token)) === true;
  } catch {
    return false;
  }
}
