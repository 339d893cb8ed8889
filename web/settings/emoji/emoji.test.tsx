import { render, waitFor } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { getEmojiImageBase } from "../../shared/config/build-settings";
import { Avatar } from "./Avatar";
import { emojiImageUrl } from "./emoji-image-url";

describe("emoji image address", () => {
  it("is the service base, the image set path, the style and the code", () => {
    expect(emojiImageUrl("1f600", "apple")).toBe(
      `${getEmojiImageBase()}/emoji-datasource-apple/14.0.0/img/apple/64/1f600.png`,
    );
    expect(emojiImageUrl("1f5bc-fe0f", "google")).toMatch(/\/img\/google\/64\/1f5bc-fe0f\.png$/);
  });
});

describe("avatar", () => {
  it.each([null, undefined, ""])("draws an empty box for %j", (avatar) => {
    const { container } = render(<Avatar avatar={avatar} />);
    const box = container.firstElementChild as HTMLElement;
    expect(box.className).toBe("no-dark user-avatar");
    expect(box.childNodes).toHaveLength(0);
  });

  it("draws a known emoji's image 18 px wide from the image service", async () => {
    const { container } = render(<Avatar avatar="1f600" />);
    // The emoji library is its own chunk, loaded on first use; a busy machine may take a while.
    const img = await waitFor(() => container.querySelector("img") ?? Promise.reject(new Error("no image yet")));
    expect(container.firstElementChild?.className).toBe("user-avatar");
    expect(img.getAttribute("src")).toBe(emojiImageUrl("1f600", "apple"));
    expect(img.style.width).toBe("18px");
  });

  it("leaves the box empty for a code that names no emoji", async () => {
    // The known one shows when the emoji library has loaded; the unknown one by then draws nothing.
    const { container } = render(
      <>
        <Avatar avatar="gpt-bot" />
        <Avatar avatar="1f600" />
      </>,
    );
    await waitFor(() => expect(container.querySelector("img")).not.toBeNull());
    const [unknown] = container.children;
    expect(unknown.className).toBe("user-avatar");
    expect(unknown.innerHTML).toBe("");
  });
});
