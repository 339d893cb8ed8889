import { render } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { ChatAvatar } from "./ChatAvatar";

describe("the chat avatar", () => {
  it.each([
    ["a mode with an emoji", "1f600", 1, 0],
    ["a mode with the default bot picture", "gpt-bot", 1, 0],
    ["a mode without an avatar", undefined, 1, 1],
    ["a message without one", null, 1, 1],
  ])("%s", (_label, avatar, boxes, empty) => {
    const { container } = render(<ChatAvatar avatar={avatar} />);
    expect(container.querySelectorAll(".user-avatar")).toHaveLength(boxes);
    expect(container.querySelectorAll(".user-avatar.no-dark")).toHaveLength(empty);
  });
});
