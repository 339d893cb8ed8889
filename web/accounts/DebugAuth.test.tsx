// The debug page before and after its first refresh, with the library's session lookup held back.
import { MantineProvider } from "@mantine/core";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import { afterEach, expect, it, vi } from "vitest";

vi.stubEnv("VITE_SUPABASE_URL", process.env.TALLOWMERE_BACKEND_URL ?? "");
vi.stubEnv("VITE_SUPABASE_ANON_KEY", "unused-here");
const { authService } = await import("./auth-service");
const { default: DebugAuth } = await import("./DebugAuth");

afterEach(cleanup);

it("shows an empty record until its first refresh ends, then the token's presence only", async () => {
  let release: (session: null) => void = () => {};
  vi.spyOn(authService, "getSession").mockReturnValue(new Promise((resolve) => (release = resolve)));
  localStorage.setItem("supabase_auth_token", "cached-secret-token");
  localStorage.setItem("supabase_auth_token_expiry", String(Math.floor(Date.now() / 1000) + 600));
  render(
    <MantineProvider>
      <DebugAuth />
    </MantineProvider>,
  );
  const state = () => document.querySelector("pre")?.textContent ?? "";
  expect(state()).toBe("{}");
  release(null);
  await waitFor(() => expect(state()).toContain('"hasToken": true'));
  expect(state()).toContain('"authToken": "Present"');
  expect(document.body.textContent).not.toContain("cached-secret-token");
  expect(screen.getByRole("heading", { name: "🔍 Authentication Debug" })).toBeTruthy();
});
