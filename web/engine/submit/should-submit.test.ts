import { describe, expect, it } from "vitest";
import type { SendKey } from "../records";
import { shouldSubmitKey, type SubmitKeyEvent } from "./should-submit";

const press = (mods: string, key = "Enter", isComposing = false): SubmitKeyEvent => ({
  key,
  altKey: mods.includes("alt"),
  ctrlKey: mods.includes("ctrl"),
  shiftKey: mods.includes("shift"),
  metaKey: mods.includes("meta"),
  isComposing,
});

describe("shouldSubmitKey", () => {
  it.each<[SendKey, string, boolean]>([
    ["Enter", "", true],
    ["Enter", "shift", false],
    ["Enter", "ctrl", false],
    ["Enter", "alt", false],
    ["Ctrl + Enter", "", false],
    ["Ctrl + Enter", "ctrl", true],
    ["Ctrl + Enter", "ctrl shift", true],
    ["Shift + Enter", "shift", true],
    ["Shift + Enter", "", false],
    ["Alt + Enter", "alt meta", true],
    ["Meta + Enter", "meta", true],
    ["Meta + Enter", "ctrl", false],
  ])("with %j, Enter with [%s] submits: %s", (submitKey, mods, expected) => {
    expect(shouldSubmitKey(press(mods), submitKey, false)).toBe(expected);
  });

  it("never submits on other keys or while composing", () => {
    expect(shouldSubmitKey(press("", "a"), "Enter", false)).toBe(false);
    expect(shouldSubmitKey(press("ctrl", "KeyM"), "Ctrl + Enter", false)).toBe(false);
    expect(shouldSubmitKey(press("", "Enter", true), "Enter", false)).toBe(false);
    expect(shouldSubmitKey(press(""), "Enter", true)).toBe(false);
    expect(shouldSubmitKey(press("ctrl"), "Ctrl + Enter", true)).toBe(false);
  });

  it("never submits the Enter that confirms a composition after it ended, as WebKit sends it", () => {
    const confirming = { ...press(""), keyCode: 229, isComposing: false };
    expect(shouldSubmitKey(confirming, "Enter", false)).toBe(false);
    expect(shouldSubmitKey({ ...press("ctrl"), keyCode: 229 }, "Ctrl + Enter", false)).toBe(false);
    expect(shouldSubmitKey({ ...press(""), keyCode: 13 }, "Enter", false)).toBe(true);
  });
});
