import { act } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { copyText } from "./clipboard";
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
    [
      "throws",
      false,
      () => {
        throw new Error("denied");
      },
    ],
    ["reports nothing copied", false, () => false],
    ["copies", true, () => true],
  ])("falls back to the copy command; when it %s, answers %s and says nothing itself", async (_n, answer, exec) => {
    setClipboard(async () => {
      throw new Error("refused");
    });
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
    expect(document.body.querySelectorAll("[role=status]")).toHaveLength(0);
    expect(document.querySelector("textarea")).toBeNull();
  });

  it.each([true, false])("gives the focus back to the field that held it (copied: %s)", async (copies) => {
    setClipboard(async () => {
      throw new Error("refused");
    });
    setExecCommand(() => copies);
    document.body.innerHTML = '<input id="field">';
    const field = document.getElementById("field") as HTMLInputElement;
    field.focus();
    await act(async () => copyText("x"));
    expect(document.activeElement).toBe(field);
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

  it("saves under a name with no line break, separator or NUL, and names an empty one", async () => {
    const names: string[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
      names.push(this.download);
    });
    for (const name of ["Trip plan\n.md", "a\\b/c.json", "nul\u0000.md", ".md"]) await saveTextFile("x", name);
    expect(names).toEqual(["Trip plan.md", "a_b_c.json", "nul.md", "download.md"]);
  });
});
