// Starts the local backend once for the unit tests that talk to it over real HTTP.
// Its address reaches the tests as TALLOWMERE_BACKEND_URL.
import { startBackend } from "./backend-process";

export default async function setup() {
  const backend = await startBackend();
  process.env.TALLOWMERE_BACKEND_URL = backend.url;
  return async () => backend.stop();
}
