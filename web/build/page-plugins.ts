// Build steps of the page beyond bundling: icons from the one logo drawing, the head's closing
// tags, and the offline service worker generated from the written output.
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import type { Plugin, ResolvedConfig } from "vite";
import { generateSW, getManifest } from "workbox-build";
import { renderIcons, WEB_ICONS } from "./icons.mjs";

/** Emits every icon size into the build, and serves them in development. */
export function iconsPlugin(): Plugin {
  let icons: Record<string, Buffer> | null = null;
  const all = () => (icons ??= renderIcons(WEB_ICONS));
  return {
    name: "tallowmere-icons",
    generateBundle() {
      for (const [fileName, source] of Object.entries(all())) this.emitFile({ type: "asset", fileName, source });
    },
    configureServer(server) {
      server.middlewares.use((req, res, next) => {
        const name = (req.url ?? "").split("?")[0].replace(/^\//, "");
        const data = WEB_ICONS[name] ? all()[name] : undefined;
        if (!data) return next();
        res.setHeader("Content-Type", name.endsWith(".ico") ? "image/x-icon" : "image/png");
        res.end(data);
      });
    },
  };
}

/** The manifest link and the registration script close the head, after the bundle's own tags. */
export function headTailPlugin(): Plugin {
  return {
    name: "tallowmere-head-tail",
    transformIndexHtml: {
      order: "post",
      // The development server has no service worker to register: only a build writes one.
      handler: (_html, { server }) => [
        { tag: "link", attrs: { rel: "manifest", href: "/manifest.webmanifest" }, injectTo: "head" },
        ...(server
          ? []
          : [{ tag: "script", attrs: { id: "register-sw", src: "/registerSW.js" }, injectTo: "head" as const }]),
      ],
    },
  };
}

// Hashed bundle files carry their content in their name; everything else is revised by its MD5.
export const PRECACHE = {
  globPatterns: ["**/*.{html,js,css,woff2,png,ico,svg}", "manifest.webmanifest"],
  globIgnores: ["sw.js", "workbox-*.js", "assets/**/*.{woff,ttf}"],
  dontCacheBustURLsMatching: /^assets\/.+\.(?:js|css|woff2)$/,
};

const MAX_PRECACHED_FILE_BYTES = 32 * 1024 * 1024;

// The worker keeps the files of the build before it for the pages of that build still open.
const previousBuildWorker = readFileSync(
  path.join(path.dirname(fileURLToPath(import.meta.url)), "previous-build-worker.js"),
  "utf8",
);

async function keepPreviousBuildPrelude(outDir: string): Promise<string> {
  const { manifestEntries } = await getManifest({
    globDirectory: outDir,
    ...PRECACHE,
    maximumFileSizeToCacheInBytes: MAX_PRECACHED_FILE_BYTES,
  });
  const assets = (manifestEntries ?? [])
    .filter((e) => e.revision === null)
    .map((e) => `/${e.url}`)
    .sort();
  const build = createHash("sha256").update(assets.join("\n")).digest("hex").slice(0, 16);
  return `${previousBuildWorker}\nkeepPreviousBuild(${JSON.stringify(assets)}, ${JSON.stringify(build)});\n\n`;
}

/** Writes sw.js and its Workbox runtime beside the bundle once it is on disk. */
export function serviceWorkerPlugin(): Plugin {
  let config: ResolvedConfig;
  return {
    name: "tallowmere-service-worker",
    apply: "build",
    configResolved(resolved) {
      config = resolved;
    },
    async closeBundle() {
      const outDir = path.resolve(config.root, config.build.outDir);
      const swDest = path.join(outDir, "sw.js");
      const { count, size, warnings } = await generateSW({
        globDirectory: outDir,
        swDest,
        ...PRECACHE,
        maximumFileSizeToCacheInBytes: MAX_PRECACHED_FILE_BYTES,
        skipWaiting: true,
        clientsClaim: true,
        cleanupOutdatedCaches: true,
        navigateFallback: "index.html",
        inlineWorkboxRuntime: false,
        sourcemap: false,
        mode: "production",
      });
      writeFileSync(swDest, (await keepPreviousBuildPrelude(outDir)) + readFileSync(swDest, "utf8"));
      for (const w of warnings) config.logger.warn(`service worker: ${w}`);
      config.logger.info(`service worker: ${count} files precached, ${(size / 1024).toFixed(0)} KiB`);
    },
  };
}
