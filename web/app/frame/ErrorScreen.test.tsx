import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { MantineProvider } from "@mantine/core";
import { afterEach, describe, expect, it, vi } from "vitest";
import { useSessionStore } from "../../engine/session/session-state";
import { ErrorBoundary } from "../../shared/frame/ErrorBoundary";
import { ErrorScreen } from "./ErrorScreen";

const restartPage = vi.hoisted(() => vi.fn());
vi.mock("../../shared/utils/restart-page", () => ({ restartPage, whenPageRestarts: () => {} }));
const downloads = vi.hoisted(() => [] as Array<[string, string]>);
vi.mock("./download-file", () => ({ downloadTextFile: (text: string, name: string) => downloads.push([text, name]) }));

function Broken(): never {
  throw new Error("render went wrong");
}

afterEach(cleanup);

describe("ErrorScreen", () => {
  it("replaces its children with the error screen, which never shows stored values", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    localStorage.setItem("supabase_auth_token", "secret-token-value");
    render(
      <MantineProvider>
        <ErrorBoundary fallback={ErrorScreen}>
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

  it('"Delete all chats" asks first, clears the sessions on yes, then starts the page again', async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    render(
      <MantineProvider>
        <ErrorBoundary fallback={ErrorScreen}>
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
    expect(restartPage).toHaveBeenCalledTimes(1);
  });

  it('"Backup data" saves the stored documents without secrets and changes nothing', async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    restartPage.mockClear();
    localStorage.clear();
    localStorage.setItem("supabase_auth_token", "secret-token-value");
    localStorage.setItem(
      "access-control",
      JSON.stringify({ state: { APIToken: "secret-key", aiServiceUrl: "u" }, version: 1 }),
    );
    localStorage.setItem("chat-store", JSON.stringify({ state: { sessions: [{ id: "s1" }] }, version: 3.1 }));
    localStorage.setItem("lang", "cn");
    const before = { ...localStorage };
    render(
      <MantineProvider>
        <ErrorBoundary fallback={ErrorScreen}>
          <Broken />
        </ErrorBoundary>
      </MantineProvider>,
    );
    fireEvent.click(await screen.findByText("Backup data"));
    const [text, name] = downloads.at(-1)!;
    expect(name).toMatch(/^tallowmere-backup-\d{4}-\d{2}-\d{2}\.json$/);
    expect(JSON.parse(text)).toEqual({
      "access-control": { state: { aiServiceUrl: "u" }, version: 1 },
      "chat-store": { state: { sessions: [{ id: "s1" }] }, version: 3.1 },
      lang: "cn",
    });
    expect({ ...localStorage }).toEqual(before);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(restartPage).not.toHaveBeenCalled();
  });
});
