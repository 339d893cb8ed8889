import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";

test("a message sent while a reply streams carries neither its partial text nor its placeholder", async ({ page }) => {
  await signIn(page);
  await chatReady(page);
  await send(page, `::test:: slow {"pieces": 30, "intervalMs": 150, "text": "partbit"}`);
  await expect(lastBubble(page)).toContainText("partbit2");
  // The echo answers with the messages it received.
  await send(page, "::test:: echo");
  await expect.poll(async () => (await storedSessions(page))[0].messages.at(-1)?.content ?? "").toContain('"role"');
  const echoed = (JSON.parse((await storedSessions(page))[0].messages.at(-1)!.content) as { messages: { role: string; content: string }[] }).messages;
  expect(echoed.map((m) => m.content)).not.toContainEqual(expect.stringContaining("partbit1"));
  expect(echoed.map((m) => m.content)).not.toContain("loading...");
  expect(echoed.at(-1)).toEqual({ role: "user", content: "::test:: echo" });
  expect(echoed.filter((m) => m.role === "user").map((m) => m.content)).toContain(`::test:: slow {"pieces": 30, "intervalMs": 150, "text": "partbit"}`);
});
