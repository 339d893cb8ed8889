import { act } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { putSessions, session } from "../../test/session-fixtures";
import { USER_INPUT_ID } from "./focus";
import { submitFromInput } from "./submit-from-input";

vi.mock("../../engine/reply/request-bot-reply", () => ({ requestBotReply: vi.fn(() => Promise.resolve()) }));

const toasts = () => [...document.querySelectorAll("[role=status]")].map((t) => t.textContent);
const focused = () => document.activeElement?.id;

beforeEach(() => {
  document.body.innerHTML = `<textarea id="${USER_INPUT_ID}"></textarea><button id="send"></button>`;
  document.getElementById("send")!.focus();
});
afterEach(() => void (document.body.innerHTML = ""));

describe("a submit from the chat input", () => {
  it.each([
    [true, USER_INPUT_ID],
    [false, "send"],
  ])("takes the text, and gives the input the focus back after a key press (key: %s)", (fromKeyboard, focus) => {
    putSessions([session()]);
    expect(submitFromInput("hello", fromKeyboard)).toBe(true);
    expect(focused()).toBe(focus);
  });

  it("leaves blank text and the focus alone, saying nothing", async () => {
    putSessions([session()]);
    expect(submitFromInput("  ", true)).toBe(false);
    await act(async () => {});
    expect(focused()).toBe("send");
    expect(toasts()).toEqual([]);
  });

  it("says why a conversation that answers on this device cannot answer", async () => {
    putSessions([session({}, { id: "A retired tool", name: "A retired tool", answersLocally: true })]);
    expect(submitFromInput("private text", true)).toBe(false);
    await act(async () => {});
    expect(toasts()).toHaveLength(1);
    expect(toasts()[0]).toMatch(/"A retired tool" answers on this device.*not sent/);
  });
});
