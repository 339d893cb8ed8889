// Prints the local settings shared by the backend and the web build (KEY=value lines), creating
// them once per checkout in .local/backend.env: a random signing secret and the anonymous client
// key signed with it. Nothing secret is committed.
import { randomBytes } from "node:crypto";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { signJwt } from "./jwt.ts";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const file = path.join(root, ".local", "backend.env");

if (!existsSync(file)) {
  const secret = randomBytes(32).toString("base64url");
  const anonKey = signJwt({ iss: "tallowmere-local", role: "anon", iat: Math.floor(Date.now() / 1000) }, secret);
  mkdirSync(path.dirname(file), { recursive: true });
  writeFileSync(file, `BACKEND_JWT_SECRET=${secret}\nBACKEND_ANON_KEY=${anonKey}\n`, { mode: 0o600 });
}
process.stdout.write(readFileSync(file, "utf8"));
