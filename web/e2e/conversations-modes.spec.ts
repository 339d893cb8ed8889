// Choosing a mode from the palette never costs the user's conversation.
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { conversation, seedSession, seedSessions } from "./chat/seed";
import { rows } from "./conversations/helpers";
import { runCommand } from "./palette/palette-helpers";

test("a mode or a text tool chosen in a conversation starts in a new session and the conversation stays", async ({
  page,
}) => {
  await seedSessions(page, [seedSession("Long talk", conversation(20, "talk"))]);
  await signIn(page);
  await chatReady(page);

  await runCommand(page, "Brainstorm");
  await expect(rows(page)).toHaveCount(2);
  await expect(lastBubble(page)).toContainText("What's the up?");
  await expect(rows(page).nth(1)).toHaveClass(/chat-item-selected/);
  // The new session holds nothing of the user's yet: a tool chosen now takes its place.
  await runCommand(page, "To upper case", "⬆️ To upper case");
  await expect(rows(page)).toHaveCount(2);
  await expect(lastBubble(page)).toContainText("Using mode: ⬆️ To upper case");
  await send(page, "shout");
  await expect(lastBubble(page)).toContainText("SHOUT");

  const [talk, tool] = await storedSessions(page);
  expect(talk.topic).toBe("Long talk");
  expect(talk.messages.map((m) => m.content)).toEqual(conversation(20, "talk").map((m) => m.content));
  expect(tool.messages.map((m) => m.content)).toEqual(["Using mode: ⬆️ To upper case", "shout", "SHOUT"]);
  await rows(page).nth(0).getByRole("button").first().click();
  await expect(lastBubble(page)).toContainText("talk 20:");
});
