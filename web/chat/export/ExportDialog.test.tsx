import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { MantineProvider } from "@mantine/core";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const toast = vi.fn((_content: unknown) => {});
vi.mock("../../shared/ui/toast", () => ({ toast: (c: unknown) => toast(c) }));
const openModal = vi.fn((_props: { title?: unknown; children?: unknown }) => {});
vi.mock("../../shared/ui/modal", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../shared/ui/modal")>()),
  openModal: (p: { title?: unknown }) => openModal(p),
}));
const share = vi.fn((_items: { role: string; content: string }[]): Promise<string | undefined> =>
  Promise.resolve(undefined),
);
vi.mock("../../engine/service/client", () => ({
  serviceClient: { share: (i: { role: string; content: string }[]) => share(i) },
}));
// The card's header bar brings the sign-in client, which needs build settings this test has not.
vi.mock("../../shared/frame/HeaderBar", () => ({ HeaderBar: () => null }));
vi.mock("../../accounts/account-menu", () => ({ AccountControl: () => null }));
const saveTextFile = vi.fn((_text: string, _name: string) => Promise.resolve());
vi.mock("../../shared/utils/files", () => ({ saveTextFile: (t: string, n: string) => saveTextFile(t, n) }));
// jsdom has no workers: the Markdown parser runs on this thread.
vi.mock("../markdown/parser-worker", () => import("../markdown/same-thread-worker"));

import { atomStore, isExportingAtom } from "../../engine/atoms";
import { messages, putSessions, session } from "../../test/session-fixtures";
import type { Message } from "../../engine/records";
import { useSessionStore } from "../../engine/session/session-state";
import { ExportDialog } from "./ExportDialog";

function openDialog(msgs: Message[], topic = "Trip") {
  putSessions([session({ topic, messages: msgs })]);
  act(() => atomStore.set(isExportingAtom, true));
  return render(
    <MantineProvider>
      <ExportDialog />
    </MantineProvider>,
  );
}

const rows = () => [
  ...document.querySelectorAll<HTMLElement>("[data-selected], .message-selector > div:last-child > div"),
];
const selectedTexts = () =>
  rows()
    .filter((r) => r.hasAttribute("data-selected"))
    .map((r) => JSON.parse(r.querySelector(".one-line")!.textContent!) as string);
const clickRow = (content: string) =>
  fireEvent.click(rows().find((r) => r.querySelector(".one-line")!.textContent === JSON.stringify(content))!);

beforeEach(() => {
  toast.mockClear();
  openModal.mockClear();
  share.mockReset();
});
afterEach(() => {
  cleanup();
  act(() => atomStore.set(isExportingAtom, false));
});

describe("the picker", () => {
  it("starts with every listed message selected, leaving out a failed exchange", () => {
    openDialog([...messages(4), ...messages(2, (i) => (i === 1 ? { isError: true } : { content: "lost question" }))]);
    expect(selectedTexts()).toEqual(["message 0", "message 1", "message 2", "message 3"]);
  });

  it("Select Latest keeps the last four; Clear then one click leaves exactly that row", () => {
    openDialog(messages(10));
    fireEvent.click(screen.getByText("Select Latest"));
    expect(selectedTexts()).toEqual(["message 6", "message 7", "message 8", "message 9"]);
    fireEvent.click(screen.getByText("Clear"));
    clickRow("message 3");
    expect(selectedTexts()).toEqual(["message 3"]);
  });

  it("adds a Shift range to the selection and starts over after Shift is released", () => {
    openDialog(messages(10));
    fireEvent.click(screen.getByText("Clear"));
    clickRow("message 0");
    clickRow("message 2");
    fireEvent.keyDown(window, { key: "Shift" });
    clickRow("message 6");
    expect(selectedTexts()).toEqual(["message 0", "message 2", "message 3", "message 4", "message 5", "message 6"]);
    fireEvent.keyUp(window, { key: "Shift" });
    clickRow("message 8");
    fireEvent.keyDown(window, { key: "Shift" });
    clickRow("message 9");
    expect(selectedTexts()).toEqual([
      "message 0",
      "message 2",
      "message 3",
      "message 4",
      "message 5",
      "message 6",
      "message 8",
      "message 9",
    ]);
  });

  it("search narrows the rows shown (case-sensitive) without touching the selection", () => {
    openDialog(messages(3, (i) => ({ content: ["Apple pie", "apple tart", "pear"][i] })));
    fireEvent.change(screen.getByPlaceholderText("Search"), { target: { value: "Apple" } });
    expect(rows().map((r) => r.querySelector(".one-line")!.textContent)).toEqual(['"Apple pie"']);
    fireEvent.change(screen.getByPlaceholderText("Search"), { target: { value: "" } });
    expect(selectedTexts()).toHaveLength(3);
  });

  it("a search keeps applying to messages that arrive after it was typed", () => {
    openDialog(messages(2, (i) => ({ content: ["Apple pie", "pear"][i] })));
    fireEvent.change(screen.getByPlaceholderText("Search"), { target: { value: "Apple" } });
    const [s] = useSessionStore.getState().sessions;
    act(() =>
      putSessions([
        { ...s, messages: [...s.messages, ...messages(2, (i) => ({ content: ["Apple tart", "plum"][i] }))] },
      ]),
    );
    expect(rows().map((r) => r.querySelector(".one-line")!.textContent)).toEqual(['"Apple pie"', '"Apple tart"']);
  });
});

describe("previews and exports", () => {
  const toPreview = () => fireEvent.click(screen.getByText("Preview"));
  const chooseFormat = (f: string) => fireEvent.change(document.querySelector("select")!, { target: { value: f } });

  it("downloads the Markdown text of the selection as <topic>.md", () => {
    openDialog(messages(2, (i) => ({ content: i ? "\n answer \n" : "question" })));
    chooseFormat("text");
    toPreview();
    expect(document.querySelector(".markdown-body pre")!.textContent).toBe(
      "# Trip\n\n## User:\nquestion\n\n## AI:\nanswer",
    );
    fireEvent.click(screen.getByText("Download"));
    expect(saveTextFile).toHaveBeenCalledWith("# Trip\n\n## User:\nquestion\n\n## AI:\nanswer", "Trip.md");
  });

  it("downloads compact JSON as <topic>.json and offers no Copy button", () => {
    openDialog(messages(1));
    chooseFormat("json");
    toPreview();
    expect(screen.queryByText("Copy")).toBeNull();
    fireEvent.click(screen.getByText("Download"));
    expect(saveTextFile).toHaveBeenLastCalledWith(
      '{"messages":[{"role":"system","content":"You are an assistant that Trip"},{"role":"user","content":"message 0"}]}',
      "Trip.json",
    );
  });

  it("keeps the selection when going back from the preview", () => {
    openDialog(messages(6));
    fireEvent.click(screen.getByText("Select Latest"));
    toPreview();
    fireEvent.click(screen.getByText("Select", { selector: "span" }));
    expect(selectedTexts()).toHaveLength(4);
  });

  it("closes on Escape and clears the exporting flag", () => {
    openDialog(messages(2));
    fireEvent.keyDown(window, { key: "Escape" });
    expect(atomStore.get(isExportingAtom)).toBe(false);
    expect(document.querySelector(".modal-mode")).toBeNull();
  });
});

describe("sharing", () => {
  const shareNow = async () => {
    await act(async () => {
      fireEvent.click(screen.getByText("ShareGPT"));
    });
    await act(async () => {
      for (let i = 0; i < 5; i++) await Promise.resolve();
    });
  };
  const previewText = () => {
    fireEvent.change(document.querySelector("select")!, { target: { value: "text" } });
    fireEvent.click(screen.getByText("Preview"));
  };

  it("sends the user's text without markup and the reply as HTML, then shows the link and opens it 800 ms later", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const open = vi.spyOn(window, "open").mockImplementation(() => null);
    share.mockResolvedValue("http://127.0.0.1:1/share/abc");
    openDialog(messages(2, (i) => ({ content: i ? "**bold** reply" : "my *own* words" })));
    previewText();
    await shareNow();
    expect(share).toHaveBeenCalledTimes(1);
    expect(share.mock.calls[0][0]).toEqual([
      { id: "0", role: "user", content: "my own words" },
      { id: "1", role: "assistant", content: expect.stringContaining("<strong>bold</strong> reply") },
    ]);
    expect(openModal).toHaveBeenCalledWith(expect.objectContaining({ title: "ShareGPT" }));
    act(() => vi.advanceTimersByTime(799));
    expect(open).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(open).toHaveBeenCalledWith("http://127.0.0.1:1/share/abc", "_blank");
    vi.useRealTimers();
  });

  it.each([
    ["a failed request toasts the error", () => Promise.reject(new TypeError("Failed to fetch")), 1],
    ["a reply without an id shows nothing", () => Promise.resolve(undefined), 0],
  ])("%s", async (_name, reply, toasts) => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    share.mockImplementation(reply);
    openDialog(messages(2));
    previewText();
    await shareNow();
    expect(openModal).not.toHaveBeenCalled();
    expect(toast).toHaveBeenCalledTimes(toasts);
    if (toasts) expect(String(toast.mock.calls[0][0])).toContain("TypeError: Failed to fetch");
    if (toasts) expect(error).toHaveBeenCalledWith("[Share]", expect.any(TypeError));
  });

  it("does nothing for an empty selection", async () => {
    openDialog(messages(2));
    fireEvent.click(screen.getByText("Clear"));
    previewText();
    await shareNow();
    expect(share).not.toHaveBeenCalled();
  });
});
