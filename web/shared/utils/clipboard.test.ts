import { act } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { copyText, copyUnlessSelecting } from "./clipboard";
import { saveTextFile } from "./files";

const setClipboard = (writeText?: (t: string) => Promise<void>) =>
  Object.defineProperty(navigator, "clipboard", { value: writeText ? { writeText } : undefined, configurable: true });

// jsdom has no execCommand; each test defines what it does.
const setExecCommand = (fn: (cmd: string) => boolean) =>
  Object.defineProperty(document, "execCommand", { value: fn, configurable: true, writable: true });

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  document.body.innerHTML = "";
  document.getSelection()?.removeAllRanges();
});

const toastCount = () => document.body.querySelectorAll("[role=status]").length;

describe("copyText", () => {
  it("uses the clipboard interface when it works", async () => {
    const write = vi.fn(async () => {});
    setClipboard(write);
    const exec = vi.fn(() => true);
    setExecCommand(exec);
    await expect(copyText("hi")).resolves.toBe(true);
    expect(write).toHaveBeenCalledWith("hi");
    expect(exec).not.toHaveBeenCalled();
  });

  it.each([
    ["throws", 1, false, () => { throw new Error("denied"); }],
    ["reports nothing copied", 1, false, () => false],
    ["copies", 0, true, () => true],
  ])("falls back to the copy command; when it %s, %i toast", async (_n, toasts, answer, exec) => {
    setClipboard(async () => { throw new Error("refused"); });
    let copied = "";
    setExecCommand((cmd) => {
      copied = (document.activeElement as HTMLTextAreaElement).value;
      expect(cmd).toBe("copy");
      return exec();
    });
    let result: boolean | undefined;
    await act(async () => void (result = await copyText("fallback text")));
    expect(result).toBe(answer);
    expect(copied).toBe("fallback text");
    expect(toastCount()).toBe(toasts);
    expect(document.querySelector("textarea")).toBeNull();
  });

  it.each([true, false])("gives the focus back to the field that held it (copied: %s)", async (copies) => {
    setClipboard(async () => { throw new Error("refused"); });
    setExecCommand(() => copies);
    document.body.innerHTML = '<input id="field">';
    const field = document.getElementById("field") as HTMLInputElement;
    field.focus();
    await act(async () => copyText("x"));
    expect(document.activeElement).toBe(field);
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

describe("saveTextFile", () => {
  it("downloads the exact text through a data link that it removes", async () => {
    const text = "#1 100% done\nnext line\r\nend";
    let href = "";
    let download = "";
    const click = vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
      href = this.getAttribute("href")!;
      download = this.download;
    });
    await saveTextFile(text, "notes.md");
    expect(click).toHaveBeenCalledTimes(1);
    expect(download).toBe("notes.md");
    const prefix = "data:text/plain;charset=utf-8,";
    expect(href.startsWith(prefix)).toBe(true);
    expect(decodeURIComponent(href.slice(prefix.length))).toBe(text);
    expect(document.querySelector("a")).toBeNull();
  });
});
