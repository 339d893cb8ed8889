// Links inside chat messages point at pages as "/#/<path>" (the Markdown view opens "/#" links in the
// same window). The router routes by path, so such a load is turned into the path before it mounts.
export function routeFromHash(location: Pick<Location, "pathname" | "hash">, history: Pick<History, "replaceState">): void {
  if (location.pathname !== "/" || !location.hash.startsWith("#/")) return;
  history.replaceState(null, "", location.hash.slice(1));
}
