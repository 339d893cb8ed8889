// Parts of the modes that come in chunks of their own: a mode waits for its chunk, loads it again
// after a failure, and tells the user when it cannot be had. Chunks are held back or refused by
// intercepting their requests.
import type { Page, Route } from "@playwright/test";
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { runCommand } from "./palette/palette-helpers";
import { card, editor, openModesPage, storedModes } from "./modes/modes-helpers";

// The offline worker would answer the chunks from its own cache, out of the tests' reach.
test.use({ serviceWorkers: "block" });

const NOTICE = "This part of the app could not be loaded. Check the connection and try again.";
const SEEDS = /\/assets\/context-seeds-[\w-]+\.js$/;

/** Intercepts the chunk; each request is answered by `decide` (held, refused or served). */
async function interceptChunk(page: Page, chunk: RegExp, decide: (route: Route, hit: number) => Promise<void>) {
  let hits = 0;
  await page.route(chunk, (route) => decide(route, ++hits));
  return () => hits;
}

interface ActiveSession {
  topic: string;
  messages: { id: string; role: string }[];
  mode?: { context?: unknown[] };
}

/** The active session as stored in "chat-store". */
function active(page: Page): Promise<ActiveSession> {
  return page.evaluate(() => {
    const state = JSON.parse(localStorage.getItem("chat-store") ?? "{}").state;
    return state.sessions[state.activeSessionIndex];
  });
}

const topic = async (page: Page) => (await active(page)).topic;

test("a seeding mode chosen while its seeds are still on the way starts with them once they arrive", async ({
  page,
}) => {
  let release = () => {};
  const released = new Promise<void>((resolve) => (release = resolve));
  await interceptChunk(page, SEEDS, async (route) => {
    await released;
    await route.continue();
  });
  await signIn(page);
  await chatReady(page);
  const before = await topic(page);
  await runCommand(page, "文搜图");
  // Not started without its seeds: the conversation is still the one it was.
  expect(await topic(page)).toBe(before);
  release();
  await expect(bubbles(page)).toHaveCount(4);
  const session = await active(page);
  expect(session.topic).toBe("文搜图");
  expect(session.messages.map((m) => m.id)).toEqual([
    "text-to-pic-0",
    "text-to-pic-1",
    "text-to-pic-2",
    "text-to-pic-3",
  ]);
  expect(session.mode?.context).toHaveLength(4);

  // The request leads with the persona.
  const request = page.waitForRequest((r) => r.url().includes("/api/chat"));
  await send(page, "a red bicycle");
  const sent = (await request).postDataJSON() as { messages: { role: string; content: string }[] };
  expect(sent.messages[0]).toMatchObject({ role: "system" });
  expect(sent.messages.map((m) => m.content).join("\n")).toContain("/prompt/");
});

test("a seeding mode cloned while its seeds are still on the way is copied with them once they arrive", async ({
  page,
}) => {
  let release = () => {};
  const released = new Promise<void>((resolve) => (release = resolve));
  await interceptChunk(page, SEEDS, async (route) => {
    await released;
    await route.continue();
  });
  await signIn(page);
  await openModesPage(page);
  await card(page, "文搜图").getByRole("button", { name: "View" }).click();
  await editor(page).getByRole("button", { name: "Clone" }).click();
  // No seedless copy in the meantime.
  expect(Object.keys(await storedModes(page))).toEqual([]);
  release();
  await expect(editor(page)).toHaveCount(0);
  await expect
    .poll(async () =>
      Object.values(await storedModes(page)).map((m) => (m.context as { id: string }[] | undefined)?.length),
    )
    .toEqual([4]);
});

test("seeds that failed to load at start are loaded again when a seeding mode is chosen", async ({ page }) => {
  let serve = false;
  const hits = await interceptChunk(page, SEEDS, (route) =>
    serve ? route.continue() : route.abort("connectionreset"),
  );
  await signIn(page);
  await chatReady(page);
  // The page tried three times at start.
  await expect.poll(hits).toBe(3);
  serve = true;
  await runCommand(page, "GitHub Copilot");
  await expect(bubbles(page)).toHaveCount(1);
  expect((await active(page)).messages.map((m) => m.id)).toEqual(["Copilot-0"]);
  expect(hits()).toBe(4);
});

test("seeds that cannot be loaded at all: the user is told and the conversation stays as it was", async ({ page }) => {
  const hits = await interceptChunk(page, SEEDS, (route) => route.abort("connectionreset"));
  await signIn(page);
  await chatReady(page);
  const before = await storedSessions(page);
  await expect.poll(hits).toBe(3);
  await runCommand(page, "文案写手");
  await expect(page.getByText(NOTICE)).toBeInViewport();
  expect(hits()).toBe(6);
  expect(await storedSessions(page)).toEqual(before);
});

const CATALOGUE = /\/assets\/prompt-catalogue-[\w-]+\.js$/;

test("a catalogue prompt whose texts fail to load twice is put in on the third try", async ({ page }) => {
  const hits = await interceptChunk(page, CATALOGUE, (route, hit) =>
    hit < 3 ? route.abort("connectionreset") : route.continue(),
  );
  await signIn(page);
  await chatReady(page);
  const before = await bubbles(page).count();
  await runCommand(page, "Travel Guide");
  await expect(bubbles(page)).toHaveCount(before + 1);
  await expect(lastBubble(page)).toContainText("travel guide");
  expect(hits()).toBe(3);
});

test("a catalogue prompt whose texts cannot be loaded tells the user so and leaves the conversation", async ({
  page,
}) => {
  const hits = await interceptChunk(page, CATALOGUE, (route) => route.abort("connectionreset"));
  await signIn(page);
  await chatReady(page);
  const before = await storedSessions(page);
  await runCommand(page, "Travel Guide");
  await expect(page.getByText(NOTICE)).toBeInViewport();
  expect(hits()).toBe(3);
  expect(await storedSessions(page)).toEqual(before);
});

test("the user is told in the page's language", async ({ page }) => {
  await page.addInitScript(() => localStorage.setItem("lang", "de"));
  const hits = await interceptChunk(page, CATALOGUE, (route) => route.abort("connectionreset"));
  await signIn(page);
  await chatReady(page);
  await runCommand(page, "Travel Guide");
  await expect(
    page.getByText(
      "Dieser Teil der App konnte nicht geladen werden. Prüfen Sie die Verbindung und versuchen Sie es erneut.",
    ),
  ).toBeInViewport();
  await expect(page.getByText(NOTICE)).toHaveCount(0);
  expect(hits()).toBe(3);
});

// How many requests the chunk has had once the user is told: three tries of one load. A text tool
// starts loading when it is chosen; a text sent after that load has failed loads it afresh.
const otherChunks = [
  {
    what: "a text tool",
    chunk: /\/assets\/case-tools-[\w-]+\.js$/,
    command: "⬆️ To upper case",
    send: "hello",
    tries: [3, 6],
  },
  {
    what: "the rule-based event parser",
    chunk: /\/assets\/parse-event-[\w-]+\.js$/,
    command: "Parse event (rule based)",
    send: "Lunch at 1pm",
    tries: [3],
  },
  {
    what: "score keeping",
    chunk: /\/assets\/score-keeping-[\w-]+\.js$/,
    command: "零和计分（麻将，扑克等）Zero-sum Points",
    send: null,
    tries: [3],
  },
];

for (const { what, chunk, command, send: text, tries } of otherChunks) {
  test(`${what} whose code cannot be loaded tells the user so`, async ({ page }) => {
    const hits = await interceptChunk(page, chunk, (route) => route.abort("connectionreset"));
    await signIn(page);
    await chatReady(page);
    await runCommand(page, command);
    if (text === null) {
      await expect(page.getByText(NOTICE)).toBeInViewport();
    } else {
      await send(page, text);
      await expect(lastBubble(page)).toContainText(NOTICE);
      await expect(lastBubble(page)).toBeInViewport();
    }
    expect(tries).toContain(hits());
  });
}
