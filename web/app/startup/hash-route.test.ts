import { describe, expect, it, vi } from "vitest";
import { routeFromHash } from "./hash-route";

describe("routeFromHash", () => {
  it.each([
    { pathname: "/", hash: "#/auth", to: "/auth" },
    { pathname: "/", hash: "#/settings", to: "/settings" },
    { pathname: "/", hash: "#/chat?x=1", to: "/chat?x=1" },
    { pathname: "/", hash: "", to: null },
    { pathname: "/", hash: "#section", to: null },
    { pathname: "/chat", hash: "#/auth", to: null },
  ])("$pathname$hash -> $to", ({ pathname, hash, to }) => {
    const history = { replaceState: vi.fn() };
    routeFromHash({ pathname, hash }, history);
    if (to === null) expect(history.replaceState).not.toHaveBeenCalled();
    else expect(history.replaceState).toHaveBeenCalledWith(null, "", to);
  });
});
