import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { MantineProvider } from "@mantine/core";
import { afterEach, describe, expect, it, vi } from "vitest";
import { useSessionStore } from "../../engine/session/session-store";
import { ErrorBoundary } from "./ErrorBoundary";

function Broken(): never {
  throw new Error("render went wrong");
}

afterEach(cleanup);

describe("ErrorBoundary", () => {
  it("replaces its children with the error screen, which never shows stored values", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    localStorage.setItem("supabase_auth_token", "secret-token-value");
    render(
      <MantineProvider>
        <ErrorBoundary>
          <p>fine</p>
          <Broken />
        </ErrorBoundary>
      </MantineProvider>,
    );
    expect(await screen.findByText("Error: render went wrong")).toBeTruthy();
    expect(screen.queryByText("fine")).toBeNull();
    expect(screen.getByText("Delete all chats")).toBeTruthy();
    expect(screen.getByText("Backup data")).toBeTruthy();
    expect(document.body.textContent).not.toContain("secret-token-value");
  });

  it('"Delete all chats" asks first, clears the sessions on yes, and the error screen stays', async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    render(
      <MantineProvider>
        <ErrorBoundary>
          <Broken />
        </ErrorBoundary>
      </MantineProvider>,
    );
    fireEvent.click(await screen.findByText("Delete all chats"));
    await act(async () => {});
    expect(screen.getByRole("dialog").textContent).toContain("Delete All Chats");
    fireEvent.click(screen.getByRole("button", { name: "Confirm" }));
    await act(async () => {});
    expect(useSessionStore.getState().sessions).toHaveLength(1);
    expect(screen.getByText("Error: render went wrong")).toBeTruthy();
  });
});
