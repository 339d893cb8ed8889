import { afterEach, describe, expect, it } from "vitest";
import { useAccessControlStore } from "../stores/access-store";
import { getRequestHeaders } from "./request-headers";
import { setTokenSource } from "./token-source";

afterEach(() => {
  setTokenSource(() => null);
  useAccessControlStore.setState({ APIToken: "" });
});

describe("getRequestHeaders", () => {
  it("prefers a stored API key, sent without surrounding spaces", async () => {
    useAccessControlStore.setState({ APIToken: "  sk-key  " });
    setTokenSource(() => "user-token");
    expect(await getRequestHeaders()).toEqual({ "Content-Type": "application/json", Authorization: "Bearer sk-key" });
  });

  it("falls back to the signed-in user's token", async () => {
    setTokenSource(async () => " user-token ");
    expect((await getRequestHeaders()).Authorization).toBe("Bearer user-token");
  });

  it.each([
    ["no token", () => null],
    ["a blank token", () => "  "],
    [
      "a failing token getter",
      () => {
        throw new Error("no session");
      },
    ],
  ])("has no Authorization with %s", async (_label, source) => {
    setTokenSource(source);
    expect(await getRequestHeaders()).toEqual({ "Content-Type": "application/json" });
  });
});
