import { MantineProvider } from "@mantine/core";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { OptionChoice } from "../../engine/records";
import { useSessionStore } from "../../engine/session/session-store";
import { putSessions, resetSessionStore, session } from "../../engine/testing/session-fixtures";
import { NumberControl } from "./NumberControl";
import { OptionControl } from "./OptionControl";

const options: OptionChoice[] = [
  { id: "a", display: "Alpha" },
  { id: "b", display: "Beta", emphasize: true },
  { id: "c", display: "Gamma" },
];

const key = (code: string, key: string, extra: KeyboardEventInit = {}) =>
  act(() => {
    fireEvent.keyDown(window, { code, key, ...extra });
  });

/** Whether the prompt holding that text is drawn (hidden prompts stay mounted). */
const shown = (text: string) => screen.getByText(text).parentElement!.style.display !== "none";

function renderPrompts() {
  return render(
    <MantineProvider>
      <OptionControl />
      <NumberControl />
    </MantineProvider>,
  );
}

beforeEach(() => resetSessionStore());
afterEach(() => cleanup());

describe("option prompt", () => {
  function ask(shown: boolean) {
    const onConfirm = vi.fn((_choice: { index: number; option: OptionChoice }) => Promise.resolve());
    useSessionStore.setState({ showOptionControl: shown, optionConfig: { prompt: "Who won?", options, onConfirm } });
    return onConfirm;
  }

  it("chooses by digit and by Space, and ignores digits without an option", () => {
    const onConfirm = ask(true);
    renderPrompts();
    expect(screen.getByText("Who won?")).toBeTruthy();
    key("Digit2", "2");
    key("Digit5", "5");
    key("Digit1", "1", { ctrlKey: true });
    key("Space", " ");
    expect(onConfirm.mock.calls.map(([c]) => [c.index, c.option.id])).toEqual([
      [1, "b"],
      [2, "c"],
    ]);
  });

  it("a click chooses its option and marks it while the handler runs", async () => {
    let finish = () => {};
    const onConfirm = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    useSessionStore.setState({ showOptionControl: true, optionConfig: { options, onConfirm } });
    renderPrompts();
    fireEvent.click(screen.getByRole("button", { name: "Gamma" }));
    expect(onConfirm).toHaveBeenCalledWith({ index: 2, option: options[2] });
    const gamma = screen.getByRole("button", { name: "Gamma" });
    expect(gamma.getAttribute("style") ?? "").toMatch(/red/);
    await act(async () => finish());
    expect(screen.getByRole("button", { name: "Gamma" }).getAttribute("style") ?? "").not.toMatch(/red/);
  });

  it.each([
    ["Digit2", "2", 1],
    ["Space", " ", 2],
  ])("a held %s chooses once, however long it is held", (code, text, index) => {
    const onConfirm = ask(true);
    renderPrompts();
    key(code, text);
    for (let i = 0; i < 10; i++) key(code, text, { repeat: true });
    expect(onConfirm.mock.calls.map(([c]) => c.index)).toEqual([index]);
  });

  it("does nothing while hidden", () => {
    const onConfirm = ask(false);
    renderPrompts();
    key("Digit1", "1");
    key("Space", " ");
    expect(onConfirm).not.toHaveBeenCalled();
  });
});

describe("number prompt", () => {
  it("Space confirms the typed number, puts the input back to 0 and hides the prompt", () => {
    const onConfirmNumber = vi.fn();
    useSessionStore.setState({ showNumberControl: true, numberConfig: { prompt: "Points?", onConfirmNumber } });
    renderPrompts();
    const field = screen.getByRole("textbox") as HTMLInputElement;
    fireEvent.change(field, { target: { value: "42" } });
    key("Space", " ");
    expect(onConfirmNumber).toHaveBeenCalledWith(42);
    expect(useSessionStore.getState().showNumberControl).toBe(false);
    expect(field.value).toBe("0");
    key("Space", " ");
    expect(onConfirmNumber).toHaveBeenCalledTimes(1);
  });
});

describe("prompt keys while the user types", () => {
  function typingField(tag: "textarea" | "input" | "div") {
    const field = document.createElement(tag);
    if (tag === "div") {
      field.setAttribute("contenteditable", "true");
      field.tabIndex = 0;
    }
    field.id = "user-input";
    document.body.appendChild(field);
    field.focus();
    return field;
  }
  afterEach(() => document.querySelectorAll("#user-input").forEach((el) => el.remove()));

  it.each(["textarea", "input", "div"] as const)("digits and Space in a %s field leave both prompts alone", (tag) => {
    const onConfirm = vi.fn(() => Promise.resolve());
    useSessionStore.setState({ showOptionControl: true, optionConfig: { options, onConfirm } });
    renderPrompts();
    typingField(tag);
    key("Digit1", "1");
    key("Space", " ");
    expect(onConfirm).not.toHaveBeenCalled();

    const onConfirmNumber = vi.fn();
    useSessionStore.setState({ showOptionControl: false, showNumberControl: true, numberConfig: { prompt: "n", onConfirmNumber } });
    key("Space", " ");
    expect(onConfirmNumber).not.toHaveBeenCalled();
  });

  it("Space in the number input itself confirms the number", () => {
    const onConfirmNumber = vi.fn();
    useSessionStore.setState({ showNumberControl: true, numberConfig: { prompt: "n", onConfirmNumber } });
    renderPrompts();
    const field = screen.getByRole("textbox") as HTMLInputElement;
    field.focus();
    fireEvent.change(field, { target: { value: "7" } });
    key("Space", " ");
    expect(onConfirmNumber).toHaveBeenCalledWith(7);
  });
});

describe("prompts of one session", () => {
  it("show and answer only while the session that asked is active", () => {
    putSessions([session({ id: "asker" }), session({ id: "other" })], 1);
    const onConfirm = vi.fn(() => Promise.resolve());
    const onConfirmNumber = vi.fn();
    useSessionStore.setState({ showOptionControl: true, optionConfig: { sessionId: "asker", prompt: "Who won?", options, onConfirm } });
    renderPrompts();
    expect(shown("Who won?")).toBe(false);
    key("Digit1", "1");
    expect(onConfirm).not.toHaveBeenCalled();

    act(() => useSessionStore.setState({ activeSessionIndex: 0 }));
    expect(shown("Who won?")).toBe(true);
    key("Digit1", "1");
    expect(onConfirm).toHaveBeenCalledTimes(1);

    act(() =>
      useSessionStore.setState({
        showOptionControl: false,
        showNumberControl: true,
        numberConfig: { sessionId: "asker", prompt: "Points?", onConfirmNumber },
        activeSessionIndex: 1,
      }),
    );
    expect(shown("Points?")).toBe(false);
    key("Space", " ");
    expect(onConfirmNumber).not.toHaveBeenCalled();
    expect(useSessionStore.getState().showNumberControl).toBe(true);
  });
});
