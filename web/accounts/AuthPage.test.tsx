// The sign-in page's own outcomes, with the backend call replaced: what it shows and where it goes.
import { MantineProvider } from "@mantine/core";
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter, Route, Routes } from "react-router";
import { afterEach, describe, expect, it, vi } from "vitest";

vi.stubEnv("VITE_SUPABASE_URL", process.env.TALLOWMERE_BACKEND_URL ?? "");
vi.stubEnv("VITE_SUPABASE_ANON_KEY", "unused-here");
const { authService } = await import("./auth-service");
const { AuthPage } = await import("./AuthPage");
const { MEMBERSHIP_INFO_KEY } = await import("./membership");

afterEach(() => {
  cleanup();
  document.head.querySelector('meta[name="config"]')?.remove();
});

function renderPage() {
  render(
    <MantineProvider>
      <MemoryRouter initialEntries={["/auth"]}>
        <Routes>
          <Route path="/auth" element={<AuthPage />} />
          <Route path="/chat" element={<p>chat page</p>} />
          <Route path="/settings" element={<p>settings page</p>} />
        </Routes>
      </MemoryRouter>
    </MantineProvider>,
  );
}

function submit(email = "ann@corp.test", password = "secret-pw") {
  fireEvent.change(screen.getByLabelText("Email"), { target: { value: email } });
  fireEvent.change(screen.getByLabelText("Password"), { target: { value: password } });
  fireEvent.click(screen.getByRole("button", { name: "Login" }));
}

const user = { id: "u1", email: "ann@corp.test", user_metadata: { username: "ann" } };

describe("AuthPage submission", () => {
  it.each([
    ["the backend's message", { success: false, error: "Invalid login credentials" }, "Invalid login credentials"],
    ["no message", { success: false }, "Login failed"],
  ])("a refusal with %s is shown and nothing is stored", async (_label, result, message) => {
    vi.spyOn(authService, "signIn").mockResolvedValue(result);
    renderPage();
    submit();
    expect(await screen.findByText(message)).toBeTruthy();
    await waitFor(() => expect(screen.getByRole("button", { name: "Login" }).hasAttribute("disabled")).toBe(false));
    expect(localStorage.getItem(MEMBERSHIP_INFO_KEY)).toBeNull();
  });

  it("an exception while recording the member shows the general failure and logs it", async () => {
    const broken = {
      ...user,
      get user_metadata(): never {
        throw new Error("no metadata");
      },
    };
    vi.spyOn(authService, "signIn").mockResolvedValue({ success: true, user: broken as never });
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    renderPage();
    submit();
    expect(await screen.findByText("An unexpected error occurred")).toBeTruthy();
    expect(errors).toHaveBeenCalledWith("❌ Login error:", expect.any(Error));
    expect(screen.queryByText("chat page")).toBeNull();
  });

  it("full storage does not fail the sign-in: the member is kept in memory and shown as unsaved", async () => {
    const { useStorageHealth } = await import("../engine/stored/storage-health");
    vi.spyOn(authService, "signIn").mockResolvedValue({ success: true, user: user as never });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("quota exceeded", "QuotaExceededError");
    });
    vi.spyOn(console, "error").mockImplementation(() => {});
    renderPage();
    submit();
    expect(await screen.findByText("chat page")).toBeTruthy();
    expect(useStorageHealth.getState().unsaved).toContain(MEMBERSHIP_INFO_KEY);
    const { loadMembershipInfo } = await import("./membership");
    expect(loadMembershipInfo()?.email).toBe("ann@corp.test");
  });

  it("a success records the member, sends the password untrimmed and moves on to the chat page", async () => {
    const signIn = vi.spyOn(authService, "signIn").mockResolvedValue({ success: true, user: user as never });
    renderPage();
    submit("ann@corp.test", "      ");
    expect(await screen.findByText("chat page")).toBeTruthy();
    expect(signIn).toHaveBeenCalledWith("ann@corp.test", "      ");
    expect(JSON.parse(localStorage.getItem(MEMBERSHIP_INFO_KEY) ?? "null")).toEqual({
      userId: "u1",
      email: "ann@corp.test",
      username: "ann",
      membership: "USER",
    });
  });
});

describe("AuthPage start", () => {
  it("fills in the last signed-in e-mail", async () => {
    localStorage.setItem(MEMBERSHIP_INFO_KEY, '{"userId":"u1","email":"last@corp.test","membership":"PRO"}');
    renderPage();
    await waitFor(() => expect((screen.getByLabelText("Email") as HTMLInputElement).value).toBe("last@corp.test"));
  });

  it("an app build goes to the settings page", async () => {
    const meta = document.createElement("meta");
    meta.name = "config";
    meta.content = JSON.stringify({ buildMode: "export", isApp: true, version: "v1", commitDate: "", commitHash: "" });
    document.head.append(meta);
    renderPage();
    expect(await screen.findByText("settings page")).toBeTruthy();
  });
});
