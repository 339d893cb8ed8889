// Builds the production page into dist-e2e (or the folder given as the first argument) with its
// build settings pointing at the e2e backend, or at the one given as --backend=URL. Extra
// KEY=value arguments override build settings.
import { buildArguments, buildPage } from "../build/local-backend.mjs";
import { E2E_BACKEND_URL } from "./local-env.mjs";

const { outDir = "dist-e2e", backend, settings } = buildArguments(process.argv.slice(2), E2E_BACKEND_URL);
buildPage(outDir, backend, settings);
