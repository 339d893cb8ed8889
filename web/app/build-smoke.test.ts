import { describe, expect, it } from "vitest";

describe("test environment", () => {
  it("refuses requests that leave loopback", async () => {
    await expect(fetch("https://example.com/")).rejects.toThrow(/tried to reach/);
  });
  it("reaches the local backend", async () => {
    const res = await fetch(`${process.env.TALLOWMERE_BACKEND_URL}/health`);
    expect(await res.json()).toEqual({ ok: true });
  });
});
