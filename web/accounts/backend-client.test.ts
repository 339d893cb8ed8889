// The sign-in client against the real local backend (started by the test set-up): it must reach
// the backend as the full hosted-service client did and keep its session where that client kept
// it, or every signed-in user would be signed out by an update.
import { createHmac } from "node:crypto";
import { createServer, type Socket } from "node:net";
import { afterEach, describe, expect, it, vi } from "vitest";
import { boundedFetch, createBackendClient, sessionStorageKey, type BackendClient } from "./backend-client";

const backendUrl = process.env.TALLOWMERE_BACKEND_URL ?? "";
const secret = process.env.TALLOWMERE_BACKEND_JWT_SECRET ?? "";

function anonKey(): string {
  const part = (v: object) => Buffer.from(JSON.stringify(v)).toString("base64url");
  const unsigned = `${part({ alg: "HS256", typ: "JWT" })}.${part({ iss: "tallowmere-local", role: "anon" })}`;
  return `${unsigned}.${createHmac("sha256", secret).update(unsigned).digest("base64url")}`;
}

async function newUser() {
  const email = `client-${Math.random().toString(36).slice(2, 10)}@test.local`;
  const password = "test-password";
  const res = await fetch(`${backendUrl}/__test/auth/users`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ email, password }),
  });
  expect(res.status).toBe(201);
  return { email, password };
}

const clients: BackendClient[] = [];
function client(): BackendClient {
  const c = createBackendClient(backendUrl, anonKey());
  clients.push(c);
  return c;
}

afterEach(async () => {
  for (const c of clients.splice(0)) await c.stopAutoRefresh();
});

describe("the backend client", () => {
  it("signs in and keeps the session under the library's key, where a reloaded page finds it", async () => {
    const { email, password } = await newUser();
    const { data, error } = await client().signInWithPassword({ email, password });
    expect(error).toBeNull();
    expect(data.user?.email).toBe(email);

    const stored = JSON.parse(localStorage.getItem("sb-127-auth-token") ?? "null") as { access_token?: string } | null;
    expect(stored?.access_token).toBe(data.session?.access_token);
    // A new client on the same address, as after a reload: the same session, and the backend knows its user.
    const reloaded = client();
    expect((await reloaded.getSession()).data.session?.access_token).toBe(data.session?.access_token);
    expect((await reloaded.getUser()).data.user?.email).toBe(email);
  });

  it("answers a wrong password with the backend's message", async () => {
    const { email } = await newUser();
    const { error } = await client().signInWithPassword({ email, password: "not-the-password" });
    expect(error?.message).toBe("Invalid login credentials");
  });

  it.each([
    ["http://127.0.0.1:54321", "sb-127-auth-token"],
    ["https://abcdefgh.supabase.co", "sb-abcdefgh-auth-token"],
    ["http://localhost:8000/", "sb-localhost-auth-token"],
  ])("keeps the session of %s under %s", (url, key) => {
    expect(sessionStorageKey(url)).toBe(key);
  });

  it.each(["", "127.0.0.1:54321", "ftp://example.com"])("refuses %j as the backend address", (url) => {
    expect(() => createBackendClient(url, anonKey())).toThrow(/HTTP or HTTPS/);
  });
});

describe("a call the backend takes and never answers", () => {
  // A server that takes connections and never answers them.
  async function silentServer() {
    const sockets: Socket[] = [];
    const silent = createServer((socket) => sockets.push(socket));
    await new Promise<void>((resolve) => silent.listen(0, "127.0.0.1", resolve));
    const { port } = silent.address() as { port: number };
    const close = () => {
      for (const s of sockets) s.destroy();
      silent.close();
    };
    return { port, close };
  }

  it("fails after the limit as an unreachable backend does, and a caller's own abort stays an abort", async () => {
    const { port, close } = await silentServer();
    try {
      await expect(boundedFetch(300)(`http://127.0.0.1:${port}/auth/v1/user`)).rejects.toThrow(
        "The sign-in service did not answer within 0.3 s",
      );
      const mine = new AbortController();
      const call = boundedFetch(60_000)(`http://127.0.0.1:${port}/auth/v1/user`, { signal: mine.signal });
      mine.abort();
      await expect(call).rejects.toMatchObject({ name: "AbortError" });
    } finally {
      close();
    }
  });

  // The sign-in form shows this failure's text as it stands.
  it.each([
    ["de", "Der Anmeldedienst hat nicht innerhalb von 0,3 s geantwortet"],
    ["ru", "Служба входа не ответила за 0,3 с"],
  ])("says so in the page's language, %s", async (lang, text) => {
    localStorage.setItem("lang", lang);
    vi.resetModules();
    const fresh = await import("./backend-client");
    const { port, close } = await silentServer();
    try {
      await expect(fresh.boundedFetch(300)(`http://127.0.0.1:${port}/auth/v1/user`)).rejects.toThrow(text);
    } finally {
      close();
    }
  });
});
