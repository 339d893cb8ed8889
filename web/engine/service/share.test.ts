// Sharing against the local backend over real HTTP.
import { beforeEach, describe, expect, it, vi } from "vitest";
import { SHARE_ATTRIBUTION, shareMessages, shareTarget } from "./share";
import { setTokenSource } from "./token-source";

const base = () => process.env.TALLOWMERE_BACKEND_URL ?? "";
const target = () => ({ post: `${base()}/sharegpt`, linkBase: `${base()}/share` });

beforeEach(() => {
  vi.spyOn(console, "log").mockImplementation(() => {});
});

describe("shareMessages", () => {
  it("stores human, gpt and the attribution item and returns a link that opens them", async () => {
    const link = await shareMessages(
      [
        { role: "user", content: "What is 2+2?" },
        { role: "assistant", content: "<p>4</p>" },
      ],
      null,
      target(),
    );
    expect(link).toMatch(new RegExp(`^${base()}/share/[\\w-]+$`));
    const id = link!.split("/").pop();
    const stored = (await (await fetch(`${base()}/sharegpt/${id}`)).json()) as { items: unknown[]; avatarUrl: unknown };
    expect(stored.avatarUrl).toBeNull();
    expect(stored.items).toEqual([
      { from: "human", value: "What is 2+2?" },
      { from: "gpt", value: "<p>4</p>" },
      { from: "human", value: SHARE_ATTRIBUTION },
    ]);
    const page = await fetch(link!);
    expect(page.headers.get("Content-Security-Policy")).toContain("sandbox");
    expect(await page.text()).toContain("What is 2+2?");
  });

  it("yields nothing for a reply without an id and rejects for a reply that is not JSON", async () => {
    await expect(shareMessages([], null, { post: `${base()}/health`, linkBase: "" })).rejects.toThrow();
    const noId = vi.spyOn(globalThis, "fetch").mockResolvedValueOnce(new Response("{}", { status: 500 }));
    await expect(shareMessages([], null, target())).resolves.toBeUndefined();
    expect(noId).toHaveBeenCalledOnce();
    await expect(shareMessages([], null, { post: `${base()}/nowhere`, linkBase: "" })).rejects.toThrow();
  });

  it("tells its own backend who shares, and the public service nothing of the user", async () => {
    setTokenSource(() => " user-token ");
    try {
      const sent = vi.spyOn(globalThis, "fetch").mockImplementation(async () => new Response('{"id": "x"}'));
      await shareMessages([{ role: "user", content: "hi" }], null, shareTarget(false));
      await shareMessages([{ role: "user", content: "hi" }], null, shareTarget(true));
      const headers = sent.mock.calls.map(([, init]) => (init?.headers ?? {}) as Record<string, string>);
      expect(headers[0].Authorization).toBe("Bearer user-token");
      expect(headers[1].Authorization).toBeUndefined();
    } finally {
      setTokenSource(() => null);
    }
  });

  it("posts beside the chat endpoint unless the build is an app", () => {
    expect(shareTarget(true).post).toMatch(/\/api\/conversations$/);
    expect(shareTarget(false).post).toMatch(/\/sharegpt$/);
  });
});
