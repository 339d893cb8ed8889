import { act } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { copyOrSayFailed, copyUnlessSelecting } from "./copy-notice";

const setClipboard = (writeText?: (t: string) => Promise<void>) =>
  Object.defineProperty(navigator, "clipboard", { value: writeText ? { writeText } : undefined, configurable: true });
const setExecCommand = (fn: (cmd: string) => boolean) =>
  Object.defineProperty(document, "execCommand", { value: fn, configurable: true, writable: true });
const toasts = () => [...document.querySelectorAll("[role=status]")].map((t) => t.textContent);

afterEach(() => {
  document.body.innerHTML = "";
  document.getSelection()?.removeAllRanges();
});

describe("copyOrSayFailed", () => {
  it.each([
    ["is copied", async () => {}, true, []],
    [
      "cannot be copied",
      async () => {
        throw new Error("refused");
      },
      false,
      ["Copy failed, please grant permission to access clipboard"],
    ],
  ])("says nothing when the text %s, else that it failed, once", async (_label, write, answer, said) => {
    setClipboard(write);
    setExecCommand(() => false);
    let result: boolean | undefined;
    await act(async () => void (result = await copyOrSayFailed("x")));
    expect(result).toBe(answer);
    expect(toasts()).toEqual(said);
  });
});

describe("copyUnlessSelecting", () => {
  it("copies nothing while text is selected anywhere", () => {
    const write = vi.fn(async () => {});
    setClipboard(write);
    document.body.innerHTML = "<p>some text</p>";
    const range = document.createRange();
    range.selectNodeContents(document.querySelector("p")!);
    document.getSelection()!.addRange(range);
    expect(copyUnlessSelecting(null, "x")).toBe(false);
    expect(write).not.toHaveBeenCalled();
  });

  it("starts a copy otherwise", () => {
    const write = vi.fn(async () => {});
    setClipboard(write);
    expect(copyUnlessSelecting(document.body, "x")).toBe(true);
    expect(write).toHaveBeenCalledWith("x");
  });
});
