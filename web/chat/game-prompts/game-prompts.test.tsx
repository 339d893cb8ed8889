import { MantineProvider } from "@mantine/core";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { flushSync } from "react-dom";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { OptionChoice } from "../../engine/records";
import { useSessionStore } from "../../engine/session/session-state";
import { putSessions, session } from "../../test/session-fixtures";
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

describe("one key press", () => {
  // A browser draws between two listeners of one key press (the page's work queue runs in between),
  // so the prompt that a choice opens is already listening when the same press reaches it.
  const drawnAtOnce = (change: () => void) => flushSync(change);

  it("Space that picks an option which opens the number prompt does not also confirm that prompt", () => {
    const onConfirmNumber = vi.fn();
    const onConfirm = vi.fn(async () => {
      drawnAtOnce(() => {
        useSessionStore.setState({ showOptionControl: false });
        useSessionStore.setState({ showNumberControl: true, numberConfig: { prompt: "How much?", onConfirmNumber } });
      });
    });
    useSessionStore.setState({ showOptionControl: true, optionConfig: { options, onConfirm } });
    renderPrompts();
    key("Space", " ");
    expect(onConfirm).toHaveBeenCalledTimes(1);
    expect(onConfirmNumber).not.toHaveBeenCalled();
    expect(useSessionStore.getState().showNumberControl).toBe(true);
  });

  it("Space that confirms a number which opens the option prompt does not also pick an option", () => {
    const onConfirm = vi.fn(() => Promise.resolve());
    const onConfirmNumber = vi.fn(() => {
      drawnAtOnce(() => useSessionStore.setState({ showOptionControl: true, optionConfig: { options, onConfirm } }));
    });
    useSessionStore.setState({ showNumberControl: true, numberConfig: { prompt: "How much?", onConfirmNumber } });
    renderPrompts();
    key("Space", " ");
    expect(onConfirmNumber).toHaveBeenCalledWith(0);
    expect(onConfirm).not.toHaveBeenCalled();
  });
});

describe("number prompt", () => {
  function askNumber(prompt = "Points?") {
    const onConfirmNumber = vi.fn();
    act(() => useSessionStore.setState({ showNumberControl: true, numberConfig: { prompt, onConfirmNumber } }));
    return onConfirmNumber;
  }
  const field = () => screen.getByRole("textbox") as HTMLInputElement;

  it("starts at 0 for every question, whatever was typed and left unconfirmed before", () => {
    renderPrompts();
    askNumber("first?");
    fireEvent.change(field(), { target: { value: "7" } });
    act(() => useSessionStore.setState({ showNumberControl: false }));
    const onConfirmNumber = askNumber("second?");
    expect(field().value).toBe("0");
    key("Space", " ");
    expect(onConfirmNumber).toHaveBeenCalledWith(0);
  });

  it("takes the focus when it opens, and Enter in it confirms", () => {
    renderPrompts();
    const onConfirmNumber = askNumber();
    expect(document.activeElement).toBe(field());
    fireEvent.change(field(), { target: { value: "-12" } });
    fireEvent.keyDown(field(), { key: "Enter", code: "Enter" });
    expect(onConfirmNumber).toHaveBeenCalledWith(-12);
    expect(useSessionStore.getState().showNumberControl).toBe(false);
  });

  // typed text, what is confirmed (nothing: the prompt stays and says a whole number is wanted)
  it.each<[string, number | null]>([
    ["42", 42],
    ["-5", -5],
    ["9007199254740991", 9007199254740991],
    ["2.5", null],
    ["99999999999999999999", null],
    ["", null],
  ])("typed %j confirms %s", (typed, confirmed) => {
    renderPrompts();
    const onConfirmNumber = askNumber();
    fireEvent.change(field(), { target: { value: typed } });
    expect(field().value).toBe(typed);
    if (confirmed !== null) {
      fireEvent.click(screen.getByRole("button", { name: "确认" }));
      expect(onConfirmNumber.mock.calls).toEqual([[confirmed]]);
      return;
    }
    // Not a whole number: none of the three ways confirms, and the prompt says why.
    key("Space", " ");
    fireEvent.keyDown(field(), { key: "Enter", code: "Enter" });
    fireEvent.click(screen.getByRole("button", { name: "确认" }));
    expect(onConfirmNumber).not.toHaveBeenCalled();
    expect(useSessionStore.getState().showNumberControl).toBe(true);
    expect(screen.getByText("请输入整数")).toBeTruthy();
  });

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
    useSessionStore.setState({
      showOptionControl: false,
      showNumberControl: true,
      numberConfig: { prompt: "n", onConfirmNumber },
    });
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
    useSessionStore.setState({
      showOptionControl: true,
      optionConfig: { sessionId: "asker", prompt: "Who won?", options, onConfirm },
    });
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
