import type { ClipboardEvent } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { LARGE_PASTE_CHARS, pasteLargeText } from "./large-paste";

afterEach(() => void (document.body.innerHTML = ""));

/** A paste of `pasted` into a field holding `before`, with the selection from `start` to `end`. */
function paste(before: string, start: number, end: number, pasted: string) {
  const field = document.createElement("textarea");
  document.body.append(field);
  field.value = before;
  field.setSelectionRange(start, end);
  const preventDefault = vi.fn();
  const taken = vi.fn();
  const event = {
    clipboardData: { getData: (type: string) => (type === "text/plain" ? pasted : "") },
    currentTarget: field,
    preventDefault,
  } as unknown as ClipboardEvent<HTMLTextAreaElement>;
  pasteLargeText(event, taken);
  return { field, preventDefault, taken };
}

describe("a large paste into the chat input", () => {
  const large = "y".repeat(LARGE_PASTE_CHARS);

  it("replaces the selection, leaves the caret after it and hands on the new text", () => {
    const { field, preventDefault, taken } = paste("before SELECTED after", 7, 15, large);
    expect(preventDefault).toHaveBeenCalledOnce();
    expect(field.value).toBe(`before ${large} after`);
    expect(taken).toHaveBeenCalledWith(`before ${large} after`);
    expect([field.selectionStart, field.selectionEnd]).toEqual([7 + large.length, 7 + large.length]);
  });

  it("keeps its line breaks as the field keeps them", () => {
    const { taken } = paste("", 0, 0, `${large}\r\nsecond\rthird\n`);
    expect(taken).toHaveBeenCalledWith(`${large}\nsecond\nthird\n`);
  });

  it.each([
    ["a paste below the bound", "z".repeat(LARGE_PASTE_CHARS - 1)],
    ["a paste of no plain text", ""],
  ])("leaves %s to the browser", (_case, pasted) => {
    const { field, preventDefault, taken } = paste("kept", 4, 4, pasted);
    expect(preventDefault).not.toHaveBeenCalled();
    expect(taken).not.toHaveBeenCalled();
    expect(field.value).toBe("kept");
  });
});
