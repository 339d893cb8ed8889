// Prints the local settings shared by the backend and the web build (KEY=value lines), creating
// them once per checkout in .local/backend.env: a random signing secret and the anonymous client
// key signed with it. Nothing secret is committed.
import { readFileSync } from "node:fs";
import { ensureLocalEnv, localEnvFile } from "./auth/config.ts";

ensureLocalEnv();
process.stdout.write(readFileSync(localEnvFile, "utf8"));
