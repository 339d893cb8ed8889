// Sessions stored before the page loads, as the session store would have written them.
import type { Page } from "@playwright/test";

export interface SeedMessage {
  role: "user" | "assistant" | "system";
  content: string;
}

let counter = 0;
const id = (prefix: string) => `${prefix}${String(++counter).padStart(21 - prefix.length, "0")}`;

export function seedSession(topic: string, messages: SeedMessage[], lastUpdate = Date.now() - 3_600_000) {
  return {
    id: id("s"),
    topic,
    memory: "",
    messages: messages.map((m) => ({ id: id("m"), time: "2025-01-05T13:31:00", ...m })),
    stats: { tokenCount: 0, wordCount: 0, charCount: 0, price: 0 },
    hasUserScrolled: false,
    lastUpdate,
    summarizedUntil: 0,
    status: [],
    references: "",
    mode: { id: "Fastest AI", AIModelSettings: { historyMessageCount: 4, sendMemory: false } },
    store: {},
  };
}

export function conversation(n: number, label = "message"): SeedMessage[] {
  return Array.from({ length: n }, (_, i) => ({
    role: i % 2 === 0 ? "user" : "assistant",
    content: `${label} ${i + 1}: ${"some words of text ".repeat(3)}`,
  }));
}

/** Stores the sessions once, before the first load of the page (not again on reloads). */
export async function seedSessions(page: Page, sessions: ReturnType<typeof seedSession>[], active = 0): Promise<void> {
  const doc = {
    state: {
      sessions,
      activeSessionIndex: active,
      inputRef: null,
      scrollRef: null,
      showOptionControl: false,
      optionConfig: null,
      showNumberControl: false,
      numberConfig: null,
      lastUpdateTime: 0,
    },
    version: 3.1,
  };
  await page.addInitScript((text) => {
    if (sessionStorage.getItem("chat-seeded")) return;
    localStorage.setItem("chat-store", text);
    sessionStorage.setItem("chat-seeded", "1");
  }, JSON.stringify(doc));
}
