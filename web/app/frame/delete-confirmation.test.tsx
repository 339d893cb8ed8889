// A deletion that asks first deletes the session it asked about, by id, whatever happened to the
// list while the question was open: or nothing, when that session is gone already.
import { MantineProvider } from "@mantine/core";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

let answer: (yes: boolean) => void = () => {};
const confirmDialog = vi.fn((_question: unknown) => new Promise<boolean>((resolve) => (answer = resolve)));
vi.mock("../../shared/ui/confirm-dialog", () => ({ confirmDialog: (q: unknown) => confirmDialog(q) }));
vi.mock("../../shared/ui/toast", () => ({ toast: vi.fn() }));

import { ChatList } from "../../chat/SessionList";
import { followSessionEvents } from "../../chat/session-follow";
import { useSessionStore } from "../../engine/session/session-state";
import { deleteSession } from "../../engine/session/session-lifecycle";
import { useStorageHealth } from "../../engine/stored/storage-health";
import { putSessions, session } from "../../test/session-fixtures";
import { toast } from "../../shared/ui/toast";
import { StorageNotice } from "./StorageNotice";

const topics = () => useSessionStore.getState().sessions.map((s) => s.topic);
const revertLastDelete = () => act(() => vi.mocked(toast).mock.calls.at(-1)![1]!.onClick());

// What happens to the list between the question and the answer, and what is left after a yes.
const meanwhile: ReadonlyArray<[string, () => void, string[]]> = [
  ["nothing", () => {}, ["Alpha", "Beta"]],
  ["a session above it deleted", () => deleteSession(0), ["Beta"]],
  ["a deleted session put back above it", () => revertLastDelete(), ["Zero", "Alpha", "Beta"]],
  ["the session itself deleted", () => deleteSession(2), ["Alpha", "Beta"]],
];

function threeSessions() {
  const now = Date.now();
  putSessions(
    [
      session({ topic: "Alpha", lastUpdate: now - 1000 }),
      session({ topic: "Beta", lastUpdate: now }),
      session({ topic: "Gamma", lastUpdate: now - 9000 }),
    ],
    1,
  );
  // "Zero" stood first and was deleted just before: its undo is still offered.
  act(() => {
    useSessionStore.setState({
      sessions: [session({ topic: "Zero" }), ...useSessionStore.getState().sessions],
      activeSessionIndex: 2,
    });
    deleteSession(0);
  });
}

// The page's answer to a deletion, as the app starts it: the undo offered in a toast.
beforeAll(() => void followSessionEvents());
beforeEach(() => {
  vi.useFakeTimers({ shouldAdvanceTime: true });
  vi.mocked(toast).mockClear();
  confirmDialog.mockClear();
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("the row menu's Delete", () => {
  it.each(meanwhile)("deletes Gamma after %s", async (_label, change, left) => {
    threeSessions();
    render(
      <MantineProvider>
        <MemoryRouter>
          <ChatList />
        </MemoryRouter>
      </MantineProvider>,
    );
    const gammaRow = screen.getAllByTestId("chat-item")[2];
    fireEvent.click(gammaRow.querySelector("[aria-label='Session menu']")!);
    fireEvent.click(await screen.findByRole("menuitem", { name: "Delete" }));
    expect(confirmDialog).toHaveBeenCalledTimes(1);
    change();
    await act(async () => answer(true));
    expect(topics()).toEqual(left);
  });
});

describe("the storage notice's Delete oldest conversation", () => {
  it.each(meanwhile)("deletes the oldest, Gamma, after %s", async (_label, change, left) => {
    threeSessions();
    act(() => useStorageHealth.setState({ unsaved: ["chat-store"] }));
    render(
      <MantineProvider>
        <StorageNotice />
      </MantineProvider>,
    );
    fireEvent.click(screen.getByRole("button", { name: "Delete oldest conversation" }));
    expect(confirmDialog).toHaveBeenCalledWith('Delete the oldest conversation, "Gamma"?');
    change();
    await act(async () => answer(true));
    expect(topics()).toEqual(left);
  });
});
