// Telling a part gone with a replaced build from a part that failed, and starting the new build.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const RUNNING = "/assets/index-Running1.js";
const page = (script: string) =>
  `<!doctype html><html><head><script type="module" crossorigin src="${script}"></script></head><body></body></html>`;

let served: () => Promise<Response>;
let reload: ReturnType<typeof vi.fn>;

async function fresh() {
  vi.resetModules();
  return { ...(await import("./new-build")), ...(await import("./restart-page")) };
}

beforeEach(() => {
  document.head.innerHTML = `<script type="module" src="${RUNNING}"></script>`;
  served = async () => new Response(page(RUNNING));
  vi.stubGlobal(
    "fetch",
    vi.fn(() => served()),
  );
  reload = vi.fn();
  vi.stubGlobal("location", { ...window.location, href: window.location.href, reload });
  vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  vi.unstubAllGlobals();
  document.head.innerHTML = "";
});

describe("newerBuildServed", () => {
  it.each([
    ["the page of another build", async () => new Response(page("/assets/index-Newer22.js")), true],
    ["this build's page", async () => new Response(page(RUNNING)), false],
    ["a page without a module script", async () => new Response("<html></html>"), false],
    ["an error status", async () => new Response("gone", { status: 503 }), false],
    ["no answer at all", async () => Promise.reject(new TypeError("Failed to fetch")), false],
  ])("is %s → %s", async (_label, answer, expected) => {
    served = answer;
    const { newerBuildServed } = await fresh();
    expect(await newerBuildServed()).toBe(expected);
  });

  it("asks the server itself, past any cached copy of the page", async () => {
    const { newerBuildServed } = await fresh();
    await newerBuildServed();
    const [url, init] = vi.mocked(fetch).mock.calls[0];
    expect(String(url)).toMatch(/^\/index\.html\?build-check=\d+$/);
    expect(init).toMatchObject({ cache: "no-store" });
  });
});

describe("loadOrUpdate", () => {
  it("hands on what loaded, and a failure of this build as it is", async () => {
    const { loadOrUpdate } = await fresh();
    expect(await loadOrUpdate(async () => "module")).toBe("module");
    await expect(loadOrUpdate(() => Promise.reject(new Error("offline")))).rejects.toThrow("offline");
    expect(reload).not.toHaveBeenCalled();
  });

  it("starts the newer build once what holds a restart is done, and never settles", async () => {
    served = async () => new Response(page("/assets/index-Newer22.js"));
    const { loadOrUpdate, holdRestart, whenPageRestarts } = await fresh();
    let endReply = () => {};
    holdRestart(() => new Promise<void>((resolve) => (endReply = resolve)));
    const flushed = vi.fn();
    whenPageRestarts(flushed);

    let settled = false;
    const failing = () => Promise.reject(new TypeError("Failed to fetch dynamically imported module"));
    void loadOrUpdate(failing).finally(() => (settled = true));
    void loadOrUpdate(failing).finally(() => (settled = true));
    await vi.waitFor(() => expect(vi.mocked(fetch)).toHaveBeenCalledTimes(2));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(reload).not.toHaveBeenCalled();

    endReply();
    await vi.waitFor(() => expect(reload).toHaveBeenCalledTimes(1));
    expect(flushed).toHaveBeenCalledTimes(1);
    expect(settled).toBe(false);
  });
});
