// Builds the production page into the folder given as the first argument, pointed at the local
// backend given as --backend=URL; further KEY=value arguments override build settings.
import { buildArguments, buildPage } from "./local-backend.mjs";

const { outDir, backend, settings } = buildArguments(process.argv.slice(2), undefined);
if (!outDir || !backend) {
  console.error("usage: node build/build-page.mjs <outDir> --backend=URL [KEY=value ...]");
  process.exit(2);
}
buildPage(outDir, backend, settings);
