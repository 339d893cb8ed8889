// Put in front of the generated service worker by the build (page-plugins.ts).
//
// A new build's worker takes over the open pages at once, and Workbox then drops the files only
// the old build had from its precache. A page of the old build still runs the old code, which asks
// for them as it opens another page (Settings, a chat, a diagram): they are gone from the server
// too. So before it takes over, the new worker copies them into a cache of their own and answers
// them from there, until no page that was open at the takeover is left.
//
// `currentAssets`: the paths of this build's own content-hashed files ("/assets/…"), which Workbox
// answers; `build`: a name of this build.
/* exported keepPreviousBuild */
function keepPreviousBuild(currentAssets, build) {
  "use strict";
  const PREFIX = "tallowmere-previous-build-";
  const KEPT = `${PREFIX}${build}`;
  // Inside the kept cache: the ids of the pages that were open when this worker took over.
  const PAGES = new URL("/__previous-build-pages__", self.location.href).href;
  const current = new Set(currentAssets);

  const isOlderAsset = (url) =>
    url.origin === self.location.origin && url.pathname.startsWith("/assets/") && !current.has(url.pathname);

  async function precache() {
    const names = await caches.keys();
    const name = names.find((n) => n.includes("-precache-") && n.includes(self.registration.scope));
    return name ? caches.open(name) : null;
  }

  async function keptCaches() {
    return (await caches.keys()).filter((n) => n.startsWith(PREFIX));
  }

  // Before Workbox's own install fills in this build: what only the running build has.
  async function keepOlderFiles() {
    const from = await precache();
    if (!from) return;
    let to = null;
    for (const request of await from.keys()) {
      if (!isOlderAsset(new URL(request.url))) continue;
      const response = await from.match(request);
      if (!response) continue;
      to ??= await caches.open(KEPT);
      await to.put(request, response);
    }
  }

  async function noteOpenPages() {
    if (!(await caches.has(KEPT))) return;
    const pages = await self.clients.matchAll({ type: "window", includeUncontrolled: true });
    const cache = await caches.open(KEPT);
    await cache.put(
      PAGES,
      new Response(JSON.stringify(pages.map((p) => p.id)), { headers: { "Content-Type": "application/json" } }),
    );
  }

  // Frees what no open page can still ask for.
  async function sweep() {
    const names = await keptCaches();
    if (names.length === 0) return;
    const open = new Set((await self.clients.matchAll({ type: "window", includeUncontrolled: true })).map((c) => c.id));
    for (const name of names) {
      const marker = await (await caches.open(name)).match(PAGES);
      // Without its list of pages: left by a worker that never took over (its install failed).
      if (!marker) {
        if (name !== KEPT) await caches.delete(name);
        continue;
      }
      const pages = await marker.json().catch(() => []);
      if (!pages.some((id) => open.has(id))) await caches.delete(name);
    }
  }

  async function fromKept(request) {
    for (const name of await keptCaches()) {
      const hit = await (await caches.open(name)).match(request);
      if (hit) return hit;
    }
    return fetch(request);
  }

  self.addEventListener("install", (event) => {
    // A first install has no older build to keep.
    if (self.registration.active) event.waitUntil(keepOlderFiles());
  });

  self.addEventListener("activate", (event) => {
    event.waitUntil(noteOpenPages().then(sweep));
  });

  self.addEventListener("fetch", (event) => {
    const { request } = event;
    if (request.method !== "GET") return;
    // A page load is a moment when a page may have gone away.
    if (request.mode === "navigate") {
      event.waitUntil(sweep());
      return;
    }
    if (isOlderAsset(new URL(request.url))) event.respondWith(fromKept(request));
  });
}
