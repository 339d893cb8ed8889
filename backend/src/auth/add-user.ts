// Adds a user to data/users.json (or BACKEND_USERS_FILE), or replaces the one with that e-mail.
//   node --import tsx src/auth/add-user.ts <email> [membership] [username]  < password on stdin
// The password is read from standard input so it never shows in the process list or shell history.
// A running backend picks the change up at its next sign-in.
import { randomUUID } from "node:crypto";
import { authConfig } from "./config.ts";
import { hashPassword } from "./passwords.ts";
import { readUsersFile, withUsersFileLock, writeUsersFile, type StoredUser } from "./users-file.ts";

const [email, membership, username] = process.argv.slice(2);
if (!email || !email.includes("@")) {
  console.error("usage: add-user.ts <email> [USER|MEMBER|PRO|ROOT] [username]  (password on stdin)");
  process.exit(2);
}

const chunks: Buffer[] = [];
for await (const chunk of process.stdin) chunks.push(chunk as Buffer);
const password = Buffer.concat(chunks)
  .toString("utf8")
  .replace(/\r?\n$/, "");
if (password.length < 6) {
  console.error("add-user: the password must be at least 6 characters long");
  process.exit(2);
}

const file = authConfig().usersFile;
const metadata: Record<string, unknown> = {};
if (membership) metadata.membership = membership;
if (username) metadata.username = username;
const passwordHash = await hashPassword(password);

try {
  const updated = await withUsersFileLock(file, () => {
    const users = readUsersFile(file);
    const old = users.find((u) => u.email.toLowerCase() === email.toLowerCase());
    const user: StoredUser = {
      id: old?.id ?? randomUUID(),
      email,
      password_hash: passwordHash,
      user_metadata: metadata,
      created_at: old?.created_at ?? new Date().toISOString(),
    };
    writeUsersFile(file, [...users.filter((u) => u !== old), user]);
    return old !== undefined;
  });
  console.log(`add-user: ${updated ? "updated" : "added"} ${email} in ${file}`);
} catch (error) {
  console.error(`add-user: ${(error as Error).message}`);
  process.exit(1);
}
