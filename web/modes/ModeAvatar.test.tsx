import { render } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import { putSessions, resetSessionStore, session } from "../engine/testing/session-fixtures";
import { ModeAvatar } from "./ModeAvatar";

beforeEach(() => resetSessionStore());

describe("the active mode's avatar", () => {
  it.each([
    ["no session", null, 0, 0],
    ["a mode with an emoji", "1f600", 1, 0],
    ["a mode with the default bot picture", "gpt-bot", 1, 0],
    ["a mode without an avatar", undefined, 1, 1],
  ])("%s", (_label, avatar, boxes, empty) => {
    if (avatar !== null) putSessions([session({}, { id: "m", avatar })]);
    const { container } = render(<ModeAvatar />);
    expect(container.querySelectorAll(".user-avatar")).toHaveLength(boxes);
    expect(container.querySelectorAll(".user-avatar.no-dark")).toHaveLength(empty);
  });
});
