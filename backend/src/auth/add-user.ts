// Adds a user to data/users.json (or BACKEND_USERS_FILE), or replaces the one with that e-mail.
//   node --import tsx src/auth/add-user.ts <email> [membership] [username]  < password on stdin
// The password is read from standard input so it never shows in the process list or shell history.
import { randomUUID } from "node:crypto";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { authConfig } from "./config.ts";
import { hashPassword } from "./passwords.ts";
import { parseUsersFile, type StoredUser } from "./users.ts";

const [email, membership, username] = process.argv.slice(2);
if (!email || !email.includes("@")) {
  console.error("usage: add-user.ts <email> [USER|MEMBER|PRO|ROOT] [username]  (password on stdin)");
  process.exit(2);
}

const chunks: Buffer[] = [];
for await (const chunk of process.stdin) chunks.push(chunk as Buffer);
const password = Buffer.concat(chunks).toString("utf8").replace(/\r?\n$/, "");
if (password.length < 6) {
  console.error("add-user: the password must be at least 6 characters long");
  process.exit(2);
}

const file = authConfig().usersFile;
const users = existsSync(file) ? parseUsersFile(readFileSync(file, "utf8")) : [];
const old = users.find((u) => u.email.toLowerCase() === email.toLowerCase());
const metadata: Record<string, unknown> = {};
if (membership) metadata.membership = membership;
if (username) metadata.username = username;
const user: StoredUser = {
  id: old?.id ?? randomUUID(),
  email,
  password_hash: hashPassword(password),
  user_metadata: metadata,
  created_at: old?.created_at ?? new Date().toISOString(),
};
const next = [...users.filter((u) => u !== old), user];
writeFileSync(file, JSON.stringify({ users: next }, null, 2) + "\n");
console.log(`add-user: ${old ? "updated" : "added"} ${email} in ${file}`);
