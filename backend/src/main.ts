// Local backend: binds to loopback only. PORT=0 picks a free port; the chosen address is printed
// as "listening on http://127.0.0.1:<port>" so scripts and tests can find it.
import { buildServer } from "./server.ts";
import { loadUsers } from "./auth/users.ts";

const port = Number(process.env.PORT ?? "8787");

try {
  // A damaged users file is said at once instead of running with nobody able to sign in.
  loadUsers();
} catch (error) {
  console.error(`[backend] ${(error as Error).message}`);
  process.exit(1);
}

const app = await buildServer();
const address = await app.listen({ port, host: "127.0.0.1" });
console.log(`listening on ${address}`);

for (const signal of ["SIGINT", "SIGTERM"] as const) {
  process.on(signal, () => {
    void app.close().then(() => process.exit(0));
  });
}
