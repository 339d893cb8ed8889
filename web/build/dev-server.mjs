// Vite's development server with the page's build settings pointed at the local backend
// (http://127.0.0.1:8787, or the one given as --backend=URL); settings already in the
// environment are kept. Start the backend first: `cd backend && npm start`.
//   node build/dev-server.mjs [--backend=URL] [--port=N]
import { createServer } from "vite";
import { localBackendEnv, webBuildEnv, webDir } from "./local-backend.mjs";

const flag = (name) => process.argv.find((a) => a.startsWith(`--${name}=`))?.slice(name.length + 3);
const backend = flag("backend") ?? "http://127.0.0.1:8787";
for (const [key, value] of Object.entries(webBuildEnv(backend, localBackendEnv()))) process.env[key] ??= value;

const port = flag("port");
const server = await createServer({ root: webDir, server: port ? { port: Number(port) } : {} });
await server.listen();
server.printUrls();
console.log(`  page settings point at the local backend on ${backend}`);
