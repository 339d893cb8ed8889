import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";

const copyText = vi.fn(async (_text: string) => true);
vi.mock("../../shared/utils/clipboard", () => ({ copyText: (t: string) => copyText(t) }));

import { usePromptStore } from "./prompt-store";
import { PromptListModal } from "./PromptListModal";

const titles = () => [...document.querySelectorAll("[class*='user-prompt-title']")].map((e) => e.textContent);
const rowOf = (title: string) =>
  screen.getByText(title, { exact: true }).closest("[class*='user-prompt-item']") as HTMLElement;
const search = (text: string) =>
  fireEvent.change(screen.getByPlaceholderText("Search Prompts"), { target: { value: text } });
const store = () => usePromptStore.getState();

function addPrompts(...list: [string, string][]) {
  act(() => {
    for (const [title, content] of list) store().add({ title, content });
  });
}

beforeEach(() => {
  act(() => {
    for (const p of store().getUserPrompts()) store().remove(p.id);
  });
  copyText.mockClear();
});

describe("prompt list dialog", () => {
  it("lists every prompt while the search is empty, and follows the store", () => {
    addPrompts(["Alpha", "a"], ["Beta", "b"]);
    render(<PromptListModal onClose={() => {}} />);
    expect(titles()).toEqual(["Alpha", "Beta"]);
    addPrompts(["Gamma", "g"]);
    expect(titles()).toEqual(["Alpha", "Beta", "Gamma"]);
  });

  it("searching shows the fuzzy hits; a delete or an edit shows at once in the hits", () => {
    addPrompts(["Travel checklist", "t"], ["Kitchen recipes", "k"], ["Travel budget", "b"]);
    render(<PromptListModal onClose={() => {}} />);
    search("travl");
    expect(titles().sort()).toEqual(["Travel budget", "Travel checklist"]);
    fireEvent.click(within(rowOf("Travel budget")).getAllByRole("button")[0]);
    expect(titles()).toEqual(["Travel checklist"]);
    const id = store()
      .getUserPrompts()
      .find((p) => p.title === "Travel checklist")!.id;
    act(() => store().updatePrompt(id, (p) => void (p.title = "Travel checklist for Rome")));
    expect(titles()).toEqual(["Travel checklist for Rome"]);
    search("");
    expect(titles()).toEqual(["Travel checklist for Rome", "Kitchen recipes"]);
  });

  it("Add One stores the empty prompt and opens it for editing; typing stores each change", () => {
    render(<PromptListModal onClose={() => {}} />);
    fireEvent.click(screen.getByRole("button", { name: "Add One" }));
    expect(store().getUserPrompts()).toEqual([
      { id: expect.any(String), title: "Empty Prompt", content: "Empty Prompt Content", isUser: true },
    ]);
    const dialog = screen.getByText("Edit Prompt").closest("[role=dialog]") as HTMLElement;
    fireEvent.change(within(dialog).getByDisplayValue("Empty Prompt"), { target: { value: "Renamed" } });
    fireEvent.change(within(dialog).getByDisplayValue("Empty Prompt Content"), { target: { value: "New text" } });
    expect(store().getUserPrompts()[0]).toMatchObject({ title: "Renamed", content: "New text" });
    fireEvent.click(within(dialog).getByRole("button", { name: "Confirm" }));
    expect(screen.queryByText("Edit Prompt")).toBeNull();
    expect(titles()).toEqual(["Renamed"]);
  });

  it.each([
    ["closes", (unmount: () => void) => unmount()],
    ["is left with the page", () => window.dispatchEvent(new Event("pagehide"))],
  ])("a delete shows at once, and is written when the dialog %s", (_when, leave) => {
    addPrompts(["Keep", "k"], ["Drop", "d"]);
    const stored = () => JSON.parse(localStorage.getItem("prompt-store") ?? "{}").state;
    const counter = stored().counter;
    const writes = vi.spyOn(Storage.prototype, "setItem");
    const promptWrites = () => writes.mock.calls.filter(([key]) => key === "prompt-store").length;
    const { unmount } = render(<PromptListModal onClose={() => {}} />);
    fireEvent.click(within(rowOf("Drop")).getAllByRole("button")[0]);
    expect(titles()).toEqual(["Keep"]);
    expect(promptWrites()).toBe(0);
    leave(unmount);
    expect(promptWrites()).toBe(1);
    expect(Object.values(stored().prompts).map((p) => (p as { title: string }).title)).toEqual(["Keep"]);
    expect(stored().counter).toBe(counter + 1);
    writes.mockRestore();
  });

  it("copy hands over the content alone", () => {
    addPrompts(["Title here", "Only this text"]);
    render(<PromptListModal onClose={() => {}} />);
    fireEvent.click(within(rowOf("Title here")).getAllByRole("button")[2]);
    expect(copyText).toHaveBeenCalledWith("Only this text");
  });

  it("the edit dialog of a prompt deleted meanwhile draws nothing", () => {
    addPrompts(["Doomed", "d"]);
    render(<PromptListModal onClose={() => {}} />);
    fireEvent.click(within(rowOf("Doomed")).getAllByRole("button")[1]);
    expect(screen.getByText("Edit Prompt")).toBeTruthy();
    act(() => store().remove(store().getUserPrompts()[0].id));
    expect(screen.queryByText("Edit Prompt")).toBeNull();
  });

  it("a built-in-like prompt that is not the user's opens read-only", () => {
    act(() => usePromptStore.setState({ prompts: { x: { id: "x", title: "Fixed", content: "c", isUser: false } } }));
    render(<PromptListModal onClose={() => {}} />);
    fireEvent.click(within(rowOf("Fixed")).getAllByRole("button")[1]);
    expect((screen.getByDisplayValue("Fixed") as HTMLInputElement).readOnly).toBe(true);
    expect((screen.getByDisplayValue("c") as HTMLTextAreaElement).readOnly).toBe(true);
  });
});

describe("long lists", () => {
  // A laid-out page, as jsdom has none: every row 50 px high, the list's view 500 px.
  const ROW = 50;
  const VIEW = 500;
  beforeEach(() => {
    vi.spyOn(HTMLElement.prototype, "offsetHeight", "get").mockImplementation(function (this: HTMLElement) {
      return this.dataset.rowKey ? ROW : 0;
    });
    vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockImplementation(function (this: HTMLElement) {
      return this.className.includes("user-prompt-list") ? VIEW : 0;
    });
  });

  const list = () => document.querySelector("[class*='user-prompt-list']") as HTMLElement;
  // The height the list's content spans: drawn rows and the space kept for the others.
  const spanned = () =>
    [...list().children].reduce(
      (h, el) => h + ((el as HTMLElement).dataset.rowKey ? ROW : parseFloat((el as HTMLElement).style.height)),
      0,
    );
  const scrollTo = (top: number) => {
    list().scrollTop = top;
    fireEvent.scroll(list());
  };
  // The view and 400 px above and below it.
  const MOST_DRAWN = (VIEW + 2 * 400) / ROW + 2;

  it("draws only the rows in and near the view wherever it is scrolled, and keeps the space of the rest", () => {
    const total = 500;
    addPrompts(...Array.from({ length: total }, (_, i) => [`Prompt ${i}`, "x"] as [string, string]));
    render(<PromptListModal onClose={() => {}} />);
    expect(titles()[0]).toBe("Prompt 0");
    expect(titles().length).toBeLessThanOrEqual(MOST_DRAWN);
    expect(spanned()).toBe(total * ROW);

    scrollTo(300 * ROW);
    expect(titles()).toContain("Prompt 300");
    expect(titles()).toContain("Prompt 309");
    expect(titles()).not.toContain("Prompt 0");
    expect(titles().length).toBeLessThanOrEqual(MOST_DRAWN);

    // A delete down there draws no more rows than one at the top.
    fireEvent.click(within(rowOf("Prompt 300")).getAllByRole("button")[0]);
    expect(titles()).not.toContain("Prompt 300");
    expect(titles()).toContain("Prompt 310");
    expect(titles().length).toBeLessThanOrEqual(MOST_DRAWN);
    expect(spanned()).toBe((total - 1) * ROW);

    // The end of the list is reached, its last row drawn.
    scrollTo(total * ROW);
    expect(titles().at(-1)).toBe(`Prompt ${total - 1}`);

    // A new search starts again from the top.
    search("Prompt");
    expect(list().scrollTop).toBe(0);
    expect(titles().length).toBeLessThanOrEqual(MOST_DRAWN);
  });
});
