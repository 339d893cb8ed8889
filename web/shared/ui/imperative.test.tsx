import { act, fireEvent } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { palette } from "../utils/palette-state";
import { confirmDialog } from "./confirm-dialog";
import { openModal } from "./modal";
import { toast } from "./toast";

// Imperative UI renders outside React's test root; let React flush each step.
const flush = () => act(async () => {});

afterEach(() => {
  vi.useRealTimers();
  document.body.innerHTML = "";
});

const escape = () => act(() => void window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" })));

describe("toast", () => {
  it("closes at once on its action and ignores the later timer", async () => {
    vi.useFakeTimers();
    const onClick = vi.fn();
    toast("Saved", { text: "Undo", onClick }, 5000);
    await flush();
    expect(document.body.textContent).toContain("Saved");
    act(() => vi.advanceTimersByTime(1000));
    fireEvent.click(document.body.querySelector("button")!);
    expect(onClick).toHaveBeenCalledTimes(1);
    act(() => vi.advanceTimersByTime(300));
    expect(document.body.children).toHaveLength(0);
    act(() => vi.advanceTimersByTime(5000));
    expect(document.body.children).toHaveLength(0);
    expect(onClick).toHaveBeenCalledTimes(1);
  });

  it("fades for 300 ms after its duration, and several live in one stack, each with its own element", async () => {
    vi.useFakeTimers();
    toast("one");
    toast("two", undefined, 1000);
    await flush();
    expect(document.body.children).toHaveLength(1);
    const shown = document.body.children[0].children;
    expect(shown).toHaveLength(2);
    act(() => vi.advanceTimersByTime(1000));
    expect(shown[1].className.split(" ")).toHaveLength(2);
    act(() => vi.advanceTimersByTime(300));
    expect(document.body.textContent).toBe("one");
    act(() => vi.advanceTimersByTime(2000));
    expect(document.body.children).toHaveLength(0);
  });
});

describe("confirmDialog", () => {
  it.each([
    ["Confirm", true],
    ["Cancel", false],
  ])("%s answers %s and removes the dialog", async (label, expected) => {
    const answer = confirmDialog("Sure?");
    await flush();
    const button = [...document.querySelectorAll("button")].find((b) => b.textContent === label)!;
    fireEvent.click(button);
    await expect(answer).resolves.toBe(expected);
    expect(document.querySelector(".modal-mode")).toBeNull();
  });

  it("focuses Confirm, ignores the backdrop and answers false to Escape", async () => {
    const answer = confirmDialog("Sure?");
    await flush();
    expect(document.activeElement?.textContent).toBe("Confirm");
    const backdrop = document.querySelector(".modal-mode")!;
    fireEvent.click(backdrop);
    expect(document.querySelector(".modal-mode")).not.toBeNull();
    escape();
    await expect(answer).resolves.toBe(false);
    expect(document.querySelector(".modal-mode")).toBeNull();
  });
});

describe("a dialog's name and close button", () => {
  it("is named by its title, and its close icon is a button of its own that answers like Escape", async () => {
    const answer = confirmDialog("Sure?");
    await flush();
    const dialog = document.querySelector("[role='dialog']")!;
    const title = document.getElementById(dialog.getAttribute("aria-labelledby")!);
    expect(title?.textContent).toBe("Confirm");
    const close = dialog.querySelector<HTMLButtonElement>("button[aria-label='Close']")!;
    expect(close.tabIndex).toBe(0);
    expect(close.type).toBe("button");
    fireEvent.click(close);
    await expect(answer).resolves.toBe(false);
  });

  it("gives every open dialog a name of its own", async () => {
    openModal({ title: "First" });
    openModal({ title: <span>Second</span> });
    await flush();
    const names = [...document.querySelectorAll("[role='dialog']")].map(
      (d) => document.getElementById(d.getAttribute("aria-labelledby")!)?.textContent,
    );
    expect(names).toEqual(["First", "Second"]);
  });
});

describe("openModal", () => {
  it("one Escape closes every open dialog, calling onClose first", async () => {
    const a = vi.fn();
    const b = vi.fn();
    openModal({ title: "A", onClose: a });
    openModal({ title: "B", onClose: b });
    await flush();
    expect(document.querySelectorAll(".modal-mode")).toHaveLength(2);
    escape();
    expect(a).toHaveBeenCalledTimes(1);
    expect(b).toHaveBeenCalledTimes(1);
    expect(document.querySelectorAll(".modal-mode")).toHaveLength(0);
  });

  it("a held Escape closes what was open when it went down, not a dialog opened while it is held", async () => {
    const first = vi.fn();
    const second = vi.fn();
    openModal({ title: "A", onClose: first });
    await flush();
    escape();
    openModal({ title: "B", onClose: second });
    await flush();
    for (let i = 0; i < 5; i++)
      act(() => void window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", repeat: true })));
    expect([first.mock.calls.length, second.mock.calls.length]).toEqual([1, 0]);
    expect(document.querySelectorAll(".modal-mode")).toHaveLength(1);
  });

  it("leaves an Escape to the command palette while it lies open above the dialogs", async () => {
    const onClose = vi.fn();
    openModal({ title: "A", onClose });
    await flush();
    palette.open();
    escape();
    expect(onClose).not.toHaveBeenCalled();
    palette.close();
    escape();
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("closes on a backdrop click but not on a click inside the dialog", async () => {
    const onClose = vi.fn();
    openModal({ title: "A", children: <p>inside</p>, onClose });
    await flush();
    fireEvent.click(document.querySelector("p")!);
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(document.querySelector(".modal-mode")!);
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(document.querySelector(".modal-mode")).toBeNull();
  });
});

describe("a dialog holds the focus", () => {
  const tab = (shiftKey = false) =>
    act(() => {
      const event = new KeyboardEvent("keydown", { key: "Tab", shiftKey, bubbles: true, cancelable: true });
      if (document.activeElement!.dispatchEvent(event)) {
        // jsdom has no Tab of its own: move on in document order as a browser would
        const all = [...document.querySelectorAll<HTMLElement>("button, input")];
        all[
          (all.indexOf(document.activeElement as HTMLElement) + (shiftKey ? -1 : 1) + all.length) % all.length
        ]?.focus();
      }
    });
  const label = () => document.activeElement?.textContent || document.activeElement?.getAttribute("aria-label");

  function pageField(): HTMLInputElement {
    const root = document.body.appendChild(Object.assign(document.createElement("div"), { id: "root" }));
    const field = root.appendChild(Object.assign(document.createElement("input"), { ariaLabel: "page field" }));
    field.focus();
    return field;
  }

  it("keeps Tab and Shift+Tab among its own buttons, and gives the focus back when it closes", async () => {
    const field = pageField();
    const answer = confirmDialog("Sure?");
    await flush();
    expect(label()).toBe("Confirm");
    tab();
    expect(label()).toBe("Close");
    tab();
    expect(label()).toBe("Cancel");
    tab(true);
    expect(label()).toBe("Close");
    tab(true);
    expect(label()).toBe("Confirm");
    tab(true);
    expect(label()).toBe("Cancel");
    fireEvent.click(document.activeElement!);
    await expect(answer).resolves.toBe(false);
    expect(document.activeElement).toBe(field);
  });

  it("takes back focus that someone hands to the page beneath, and returns it there at the close", async () => {
    pageField();
    const other = document.getElementById("root")!.appendChild(document.createElement("button"));
    const answer = confirmDialog("Sure?");
    await flush();
    act(() => other.focus());
    expect(label()).toBe("Confirm");
    escape();
    await expect(answer).resolves.toBe(false);
    expect(document.activeElement).toBe(other);
  });

  it("leaves the focus to a layer drawn above the dialogs", async () => {
    pageField();
    void confirmDialog("Sure?");
    await flush();
    const above = document.body.appendChild(document.createElement("input"));
    act(() => above.focus());
    expect(document.activeElement).toBe(above);
  });

  it("is the newest dialog's: the one beneath gets the focus back when it closes", async () => {
    pageField();
    openModal({ title: "Below", actions: [<button key="b">below</button>] });
    await flush();
    const answer = confirmDialog("Sure?");
    await flush();
    act(() => document.querySelector<HTMLButtonElement>("button")!.focus());
    expect(label()).toBe("Confirm");
    fireEvent.click([...document.querySelectorAll("button")].find((b) => b.textContent === "Cancel")!);
    await expect(answer).resolves.toBe(false);
    expect(document.querySelector(".modal-mode")!.contains(document.activeElement)).toBe(true);
  });
});
