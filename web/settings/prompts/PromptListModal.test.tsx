import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const copyText = vi.fn(async (_text: string) => {});
vi.mock("../../app/utils/clipboard", () => ({ copyText: (t: string) => copyText(t) }));

import { usePromptStore } from "./prompt-store";
import { PromptListModal } from "./PromptListModal";
import { ROWS_PER_PAGE } from "./use-growing-window";

const titles = () => [...document.querySelectorAll("[class*='user-prompt-title']")].map((e) => e.textContent);
const rowOf = (title: string) => screen.getByText(title, { exact: true }).closest("[class*='user-prompt-item']") as HTMLElement;
const search = (text: string) => fireEvent.change(screen.getByPlaceholderText("Search Prompts"), { target: { value: text } });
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
    const id = store().getUserPrompts().find((p) => p.title === "Travel checklist")!.id;
    act(() => store().updatePrompt(id, (p) => void (p.title = "Travel checklist for Rome")));
    expect(titles()).toEqual(["Travel checklist for Rome"]);
    search("");
    expect(titles()).toEqual(["Travel checklist for Rome", "Kitchen recipes"]);
  });

  it("Add One stores the empty prompt and opens it for editing; typing stores each change", () => {
    render(<PromptListModal onClose={() => {}} />);
    fireEvent.click(screen.getByRole("button", { name: "Add One" }));
    expect(store().getUserPrompts()).toEqual([{ id: expect.any(String), title: "Empty Prompt", content: "Empty Prompt Content", isUser: true }]);
    const dialog = screen.getByText("Edit Prompt").closest("[role=dialog]") as HTMLElement;
    fireEvent.change(within(dialog).getByDisplayValue("Empty Prompt"), { target: { value: "Renamed" } });
    fireEvent.change(within(dialog).getByDisplayValue("Empty Prompt Content"), { target: { value: "New text" } });
    expect(store().getUserPrompts()[0]).toMatchObject({ title: "Renamed", content: "New text" });
    fireEvent.click(within(dialog).getByRole("button", { name: "Confirm" }));
    expect(screen.queryByText("Edit Prompt")).toBeNull();
    expect(titles()).toEqual(["Renamed"]);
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
  let reveal: () => void = () => {};
  beforeEach(() => {
    vi.stubGlobal(
      "IntersectionObserver",
      class {
        constructor(private readonly onChange: (entries: { isIntersecting: boolean }[]) => void) {}
        observe() {
          reveal = () => act(() => this.onChange([{ isIntersecting: true }]));
        }
        disconnect() {}
      },
    );
  });
  afterEach(() => vi.unstubAllGlobals());

  it("draws a page of rows and one more each time the end comes into view, until all are drawn", () => {
    const total = ROWS_PER_PAGE * 2 + 7;
    addPrompts(...Array.from({ length: total }, (_, i) => [`Prompt ${i}`, "x"] as [string, string]));
    render(<PromptListModal onClose={() => {}} />);
    expect(titles()).toHaveLength(ROWS_PER_PAGE);
    reveal();
    expect(titles()).toHaveLength(ROWS_PER_PAGE * 2);
    reveal();
    expect(titles()).toHaveLength(total);
    expect(titles().at(-1)).toBe(`Prompt ${total - 1}`);
    // A new search starts from the first page again.
    search("Prompt");
    expect(titles()).toHaveLength(ROWS_PER_PAGE);
  });
});
