import { MantineProvider } from "@mantine/core";
import { palette } from "../../shared/utils/palette-state";
import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { registerBuiltinModes } from "../registry/mode-registry";
import type { CommandContext } from "./command";
import { buildCommandGroups, commandGroups } from "./command-groups";
import { NOTHING_FOUND, SEARCH_PLACEHOLDER } from "./palette-texts";
import { PaletteSpotlight } from "./PaletteSpotlight";

beforeAll(() => {
  // jsdom draws nothing, so it has no scrolling; the spotlight scrolls the selected action into view.
  Element.prototype.scrollIntoView ??= () => {};
  registerBuiltinModes();
  buildCommandGroups();
});

let context: Required<CommandContext>;

beforeEach(() => {
  context = { navigate: vi.fn(), setIsExporting: vi.fn(), activateMode: vi.fn(), setContextStart: vi.fn() };
  render(
    <MantineProvider env="test">
      <PaletteSpotlight groups={commandGroups} context={context} />
    </MantineProvider>,
  );
  act(() => palette.open());
});

const search = () => screen.getByPlaceholderText(SEARCH_PLACEHOLDER);
const type = (query: string) => fireEvent.change(search(), { target: { value: query } });

/** The drawn list: each group's heading with the labels of its actions. */
function drawnGroups(): [string, string[]][] {
  return [...document.querySelectorAll<HTMLElement>(".mantine-Spotlight-actionsGroup")].map((group) => [
    group.style.getPropertyValue("--spotlight-label").replace(/^'|'$/g, ""),
    [...group.querySelectorAll(".mantine-Spotlight-actionLabel")].map((label) => label.textContent ?? ""),
  ]);
}

describe("palette search", () => {
  it.each<[string, string, [string, string[]][]]>([
    [
      "the empty query",
      "",
      [
        ["#System", ["Modes", "Chat Page", "Settings", "Sign In"]],
        [
          "#Chat",
          [
            "Clear Context",
            "Start a new chat",
            "Delete Chat",
            "Delete All Chats",
            "English Translator and Improver",
            "Travel Guide",
          ],
        ],
      ],
    ],
    [
      "a query that labels and a description hold",
      "reference",
      [
        ["#Tools", ["See reference", "Edit reference"]],
        ["#System", ["Settings"]],
      ],
    ],
    ["an upper-case title, lower-case query", "sql", [["#Chat", ["SQL"]]]],
    ["a Chinese title", "塔罗", [["#Chat", ["塔罗占卜师"]]]],
    [
      "a query only descriptions hold",
      "conversation",
      [
        ["#System", ["Modes"]],
        ["#Chat", ["Clear Context", "Start a new chat", "Delete Chat", "Delete All Chats"]],
      ],
    ],
    ["surrounding spaces and capitals", "  BRAINSTORM ", [["#Tools", ["Brainstorm"]]]],
  ])("%s (%j) draws the groups in match order, at most ten actions", (_name, query, expected) => {
    type(query);
    expect(drawnGroups()).toEqual(expected);
  });

  it("shows the nothing-found text when no label or description matches", () => {
    type("no such command anywhere");
    expect(drawnGroups()).toEqual([]);
    expect(screen.getByText(NOTHING_FOUND)).toBeTruthy();
  });

  it("highlights the matched text of a label", () => {
    type("markdown");
    const marks = [...document.querySelectorAll("mark")].map((m) => m.textContent?.toLowerCase());
    expect(marks).toContain("markdown");
  });

  it("runs the highlighted action with the palette's context, then closes", async () => {
    type("settings");
    // A new query highlights its first match once the list is drawn.
    await act(async () => {});
    fireEvent.keyDown(search(), { key: "ArrowDown", code: "ArrowDown" });
    fireEvent.keyDown(search(), { key: "Enter", code: "Enter" });
    expect(context.navigate).toHaveBeenCalledWith("/settings");
    expect(document.querySelector(".mantine-Spotlight-content")).toBeNull();
  });
});
