// Starting built-in modes from browser tests through the test build's hook (as the palette will).
import type { Page } from "@playwright/test";
import { expect } from "../fixtures";

type Where = "new-session" | "current-session";
type HookWindow = {
  __tallowmereModes?: {
    start: (id: string, where: Where) => Promise<boolean>;
    startTextTool: (label: string) => boolean;
  };
};

export async function startMode(page: Page, id: string, where: Where): Promise<void> {
  await page.waitForFunction(() => (window as unknown as HookWindow).__tallowmereModes !== undefined);
  const started = await page.evaluate(
    ([modeId, at]) => (window as unknown as HookWindow).__tallowmereModes!.start(modeId, at),
    [id, where] as const,
  );
  expect(started, `mode ${id} is registered`).toBe(true);
}

export async function startTextTool(page: Page, label: string): Promise<void> {
  await page.waitForFunction(() => (window as unknown as HookWindow).__tallowmereModes !== undefined);
  const started = await page.evaluate(
    (name) => (window as unknown as HookWindow).__tallowmereModes!.startTextTool(name),
    label,
  );
  expect(started, `text tool ${label} exists`).toBe(true);
}

interface StoredSession {
  id: string;
  topic: string;
  references: string;
  messages: { id: string; role: string; content: string }[];
  store: { game?: { currentGame?: { rounds: unknown[]; points: Record<string, { name: string; points: number }> } } };
}

export async function activeStoredSession(page: Page): Promise<StoredSession> {
  return page.evaluate(() => {
    const state = JSON.parse(localStorage.getItem("chat-store") ?? "{}").state;
    return state.sessions[state.activeSessionIndex];
  });
}

/** The messages the backend's echo scenario received, from the reply that shows them. */
export function echoed(replyText: string): { role: string; content: string }[] {
  return (JSON.parse(replyText) as { messages: { role: string; content: string }[] }).messages;
}
