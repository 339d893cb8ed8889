// Prints the local settings shared by the backend and the web build (KEY=value lines), creating
// them once per checkout in .local/backend.env: a random signing secret, the anonymous client
// key signed with it, and the ports of the app's dev and preview servers. Nothing secret is committed.
import { readFileSync } from "node:fs";
import { ensureAppPorts } from "./app-ports.ts";
import { ensureLocalEnv, localEnvFile } from "./auth/config.ts";

ensureLocalEnv();
ensureAppPorts();
process.stdout.write(readFileSync(localEnvFile, "utf8"));
