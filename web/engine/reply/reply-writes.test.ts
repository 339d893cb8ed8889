// When a streamed reply reaches the stored "chat-store": its intermediate states are coalesced,
// its end and every other change are written at once, and nothing waits once the page is hidden;
// and what another open copy writes of it never takes the place of this copy's text.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { restartPage } from "../../shared/utils/restart-page";
import { setLanguage } from "../../shared/locales/language";
import type { Message } from "../records";
import type { ChatRequestOptions } from "../service/ai-client";
import { serviceClient } from "../service/client";
import { useSessionStore } from "../session/session-state";
import { getCurrentSession } from "../session/session-reads";
import { setHasUserScrolled } from "../session/session-writes";
import { deleteSession } from "../session/session-lifecycle";
import { messages, putSessions, session } from "../../test/session-fixtures";
import { COALESCE_MIN_MS, INPUT_QUIET_MS, MAX_WAIT_MS } from "../stored/write-pace";
import { requestBotReply } from "./request-bot-reply";
import { stoppedReply } from "./reply-states";

let call: ChatRequestOptions;
let writes: number;

function stored(): Message | undefined {
  const doc = JSON.parse(localStorage.getItem("chat-store") ?? "null") as {
    state: { sessions: { messages: Message[] }[] };
  } | null;
  return doc?.state.sessions[0]?.messages.at(-1);
}

/** The reply as the page holds it (and shows it). */
function shownReply(): Message | undefined {
  return useSessionStore.getState().sessions[0]?.messages.at(-1);
}

// Starts a reply in the first of two sessions; `piece` streams the next part of it, 100 ms apart.
async function startReply() {
  putSessions([session({ messages: messages(1) }), session({ messages: messages(1) })], 0);
  const done = requestBotReply(getCurrentSession()!);
  writes = 0;
  let text = "";
  let n = 0;
  const piece = async () => {
    await vi.advanceTimersByTimeAsync(100);
    text += `p${++n} `;
    call.onUpdate?.(text, `p${n} `);
    return text;
  };
  return { done, piece, text: () => text };
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(serviceClient.llm, "send").mockImplementation(
    (o) =>
      new Promise<void>(() => {
        call = o;
        o.onController?.(new AbortController());
      }),
  );
  const setItem = Storage.prototype.setItem;
  vi.spyOn(Storage.prototype, "setItem").mockImplementation(function (this: Storage, key: string, value: string) {
    if (key === "chat-store") writes++;
    setItem.call(this, key, value);
  });
  vi.spyOn(console, "error").mockImplementation(() => {});
});

afterEach(() => {
  vi.useRealTimers();
  Object.defineProperty(document, "visibilityState", { value: "visible", configurable: true });
});

describe("a streamed reply's writes", () => {
  it("coalesce while it streams: far fewer writes than applied updates, the latest state each time", async () => {
    const { piece } = await startReply();
    let applied = 0;
    let last = "";
    for (let i = 0; i < 100; i++) {
      await piece();
      const shown = JSON.stringify(shownReply());
      if (shown !== last) applied++;
      last = shown;
    }
    // Ten seconds of pieces: twenty applied updates, a write at most every COALESCE_MIN_MS.
    expect(applied).toBe(20);
    expect(writes).toBeGreaterThan(0);
    expect(writes).toBeLessThanOrEqual(Math.ceil(10_000 / COALESCE_MIN_MS));
    await vi.advanceTimersByTimeAsync(COALESCE_MIN_MS);
    expect(stored()).toEqual(shownReply());
  });

  it("wait while the user keeps typing, but never past the bound, and are written once the keys stop", async () => {
    const { piece } = await startReply();
    // When each text was first shown: what is stored must never be older than the bound.
    const shownAt = new Map<string, number>();
    for (let i = 0; i < 50; i++) {
      window.dispatchEvent(new KeyboardEvent("keydown", { key: "a" }));
      await piece();
      const shown = shownReply()?.content ?? "";
      if (!shownAt.has(shown)) shownAt.set(shown, Date.now());
      const kept = stored()?.content ?? "";
      const firstUnkept = [...shownAt].find(([text]) => text.length > kept.length);
      if (firstUnkept) expect(Date.now() - firstUnkept[1]).toBeLessThanOrEqual(MAX_WAIT_MS + 100);
    }
    expect(writes).toBeGreaterThanOrEqual(Math.floor(5000 / (MAX_WAIT_MS + 100)));
    await vi.advanceTimersByTimeAsync(INPUT_QUIET_MS + COALESCE_MIN_MS);
    expect(stored()).toEqual(shownReply());
  });

  it.each<[string, () => void]>([
    ["the reply finishing", () => call.onFinish("the whole reply")],
    ["the reply being stopped", () => call.onError?.(new Error("This operation was aborted"))],
    [
      "the page being hidden",
      () => {
        Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
      },
    ],
    ["the page being left", () => window.dispatchEvent(new Event("pagehide"))],
    ["the page starting itself again", () => restartPage()],
    ["a language being chosen, which reloads the page", () => setLanguage("fr")],
    ["another session being deleted", () => deleteSession(1)],
    ["any other change, such as a scroll", () => setHasUserScrolled(true)],
  ])("are written at once on %s, with what is in memory", async (_label, act) => {
    const { piece } = await startReply();
    for (let i = 0; i < 6; i++) await piece();
    expect(stored()?.content).not.toBe(shownReply()?.content);
    act();
    expect(stored()).toEqual(shownReply());
  });

  it("leave a finished reply stored whole and no longer streaming", async () => {
    const { done, piece, text } = await startReply();
    for (let i = 0; i < 6; i++) await piece();
    call.onFinish(text());
    await done;
    expect(stored()).toMatchObject({ content: text(), streaming: false });
  });
});

describe("a reply this copy runs, when another copy stops it as left behind", () => {
  // The document as another copy writes it after its load stopped the stored reply.
  function stoppedElsewhere(): string {
    const doc = JSON.parse(localStorage.getItem("chat-store")!) as { state: { sessions: { messages: Message[] }[] } };
    const list = doc.state.sessions[0].messages;
    list[list.length - 1] = stoppedReply(list[list.length - 1]);
    return JSON.stringify(doc);
  }
  const announce = (text: string) => {
    localStorage.setItem("chat-store", text);
    window.dispatchEvent(new StorageEvent("storage", { key: "chat-store", newValue: text, storageArea: localStorage }));
  };

  it.each<[string, number]>([
    ["with pieces not yet written", 5],
    ["with nothing new since its last write", 0],
  ])("keeps streaming its own text %s, and writes it back", async (_label, unwritten) => {
    const { piece, text } = await startReply();
    for (let i = 0; i < 6; i++) await piece();
    setHasUserScrolled(true); // written at once
    for (let i = 0; i < unwritten; i++) await piece();
    const mine = shownReply();
    expect(mine?.streaming).toBe(true);
    announce(stoppedElsewhere());
    expect(shownReply()).toEqual(mine);
    // What waits is written at its turn; the next change writes it at once.
    if (unwritten > 0) setHasUserScrolled(false);
    expect(stored()).toEqual(mine);
    call.onFinish(text());
    expect(stored()).toMatchObject({ content: text(), streaming: false });
  });

  it("writes its end whole over a stop of the same text that storage got just before", async () => {
    const { piece, text } = await startReply();
    for (let i = 0; i < 6; i++) await piece();
    setHasUserScrolled(true);
    expect(stored()?.content).toBe(text());
    // Written by the other copy; this page has not had its storage event yet.
    localStorage.setItem("chat-store", stoppedElsewhere());
    call.onFinish(text());
    expect(shownReply()).toMatchObject({ content: text(), streaming: false });
    expect(stored()).toEqual(shownReply());
  });
});
