// Plain node scripts (build.mjs) read the ports too, so they are set in local-env.mjs.
export { E2E_BACKEND_PORT, E2E_PREVIEW_PORT, E2E_BACKEND_URL, E2E_PAGE_ORIGIN } from "./local-env.mjs";
