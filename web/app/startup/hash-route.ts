// Links inside chat messages point at pages as "/#/<path>" (the Markdown view opens "/#" links in the
// same window). The router routes by path, so such a load is turned into the path before it mounts.
// Only a path of this page's own origin is taken: anything else in the hash ("//host", "/\host")
// is dropped, so neither a click nor a reload of that address can keep the page from starting.
type PageLocation = Pick<Location, "protocol" | "host" | "pathname" | "search" | "hash">;

/** The same-origin address the hash names, or null when it names none. */
function ownPath(location: PageLocation, path: string): string | null {
  // One "/" and then no second separator; no control characters, which address parsers drop.
  if (!/^\/(?![/\\])/.test(path) || [...path].some((c) => c < " " || c === "\u007f")) return null;
  try {
    const base = `${location.protocol}//${location.host}/`;
    const url = new URL(path, base);
    if (url.protocol !== location.protocol || url.host !== location.host) return null;
    return url.pathname + url.search + url.hash;
  } catch {
    return null;
  }
}

export function routeFromHash(location: PageLocation, history: Pick<History, "replaceState">): void {
  if (location.pathname !== "/" || !location.hash.startsWith("#/")) return;
  const path = ownPath(location, location.hash.slice(1));
  try {
    history.replaceState(null, "", path ?? location.pathname + location.search);
  } catch (error) {
    // The page starts on the address as it is.
    console.error("[Route] address not taken:", error);
  }
}
