import { act, fireEvent, render } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { usePromptStore } from "./prompt-store";
import { PromptEditModal } from "./PromptEditModal";

const stored = () => JSON.parse(localStorage.getItem("prompt-store") ?? "{}").state?.prompts ?? {};

describe("the prompt editor's writes", () => {
  afterEach(() => vi.restoreAllMocks());

  it("typing applies each key at once but writes the document once the editor closes", () => {
    let id = "";
    act(() => {
      id = usePromptStore.getState().add({ title: "Draft", content: "" });
    });
    const writes = vi.spyOn(Storage.prototype, "setItem");
    const promptWrites = () => writes.mock.calls.filter(([key]) => key === "prompt-store").length;
    const { unmount } = render(<PromptEditModal id={id} onClose={() => {}} />);
    const content = document.querySelector("textarea")!;
    for (const text of ["h", "he", "hel", "hell", "hello"]) fireEvent.change(content, { target: { value: text } });

    expect(usePromptStore.getState().get(id)?.content).toBe("hello");
    expect(promptWrites()).toBe(0);
    unmount();
    expect(promptWrites()).toBe(1);
    expect(stored()[id].content).toBe("hello");
  });

  it("a page hidden while the editor is open writes what was typed", () => {
    let id = "";
    act(() => {
      id = usePromptStore.getState().add({ title: "Draft", content: "" });
    });
    render(<PromptEditModal id={id} onClose={() => {}} />);
    fireEvent.change(document.querySelector("textarea")!, { target: { value: "kept" } });
    expect(stored()[id].content).toBe("");
    window.dispatchEvent(new Event("pagehide"));
    expect(stored()[id].content).toBe("kept");
  });
});
