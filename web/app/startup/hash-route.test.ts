import { describe, expect, it, vi } from "vitest";
import { routeFromHash } from "./hash-route";

type Place = { origin: string; protocol: string; host: string; pathname: string; search: string; hash: string };
const at = (hash: string, pathname = "/", origin = "http://127.0.0.1:4173"): Place => {
  const url = new URL(origin);
  return { origin, protocol: url.protocol, host: url.host, pathname, search: "", hash };
};

describe("routeFromHash", () => {
  it.each([
    { hash: "#/auth", to: "/auth" },
    { hash: "#/settings", to: "/settings" },
    { hash: "#/chat?x=1", to: "/chat?x=1" },
    { hash: "#/chat#part", to: "/chat#part" },
    { hash: "#/%5C%5Cevil.example", to: "/%5C%5Cevil.example" },
  ])("takes the page path of $hash", ({ hash, to }) => {
    const history = { replaceState: vi.fn() };
    routeFromHash(at(hash), history);
    expect(history.replaceState).toHaveBeenCalledWith(null, "", to);
  });

  it.each([
    { hash: "", pathname: "/" },
    { hash: "#section", pathname: "/" },
    { hash: "#/auth", pathname: "/chat" },
  ])("leaves $hash on $pathname as it is", ({ hash, pathname }) => {
    const history = { replaceState: vi.fn() };
    routeFromHash(at(hash, pathname), history);
    expect(history.replaceState).not.toHaveBeenCalled();
  });

  // A real history refuses another origin with a SecurityError, before the page has mounted.
  const strictHistory = (origin: string) => ({
    replaceState: vi.fn((_state: unknown, _title: string, url?: string | URL | null) => {
      if (new URL(String(url), origin + "/").origin !== new URL(origin).origin)
        throw new DOMException("other origin", "SecurityError");
    }),
  });

  it.each([
    "#//evil.example/x",
    "#/\\evil.example/x",
    "#/\\/evil.example",
    "#/\t/evil.example",
    "#/\n/evil.example",
    "#///evil.example",
  ])("drops %j, keeping the page where it is", (hash) => {
    const history = strictHistory("http://127.0.0.1:4173");
    expect(() => routeFromHash(at(hash), history)).not.toThrow();
    for (const [, , url] of history.replaceState.mock.calls) {
      expect(new URL(String(url), "http://127.0.0.1:4173/").origin).toBe("http://127.0.0.1:4173");
      expect(String(url)).toBe("/");
    }
    expect(history.replaceState).toHaveBeenCalledTimes(1);
  });

  it("works the same on the desktop window's own origin", () => {
    const history = { replaceState: vi.fn() };
    routeFromHash(at("#/modes", "/", "tallowmere://localhost"), history);
    expect(history.replaceState).toHaveBeenCalledWith(null, "", "/modes");
    history.replaceState.mockClear();
    routeFromHash(at("#//evil.example/x", "/", "tallowmere://localhost"), history);
    expect(history.replaceState).toHaveBeenCalledWith(null, "", "/");
  });

  it("never fails the start, whatever the history does", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const history = {
      replaceState: vi.fn(() => {
        throw new DOMException("refused", "SecurityError");
      }),
    };
    expect(() => routeFromHash(at("#/chat"), history)).not.toThrow();
  });
});
