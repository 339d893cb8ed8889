// A mode's local answer lands where a reply does: in view, however long the conversation grows.
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { chatReady, lastBubble, send } from "./chat/chat-helpers";
import { startMode } from "./modes/mode-helpers";

test("the event parser's answer is scrolled into view as a reply is", async ({ page }) => {
  await signIn(page);
  await chatReady(page);
  await startMode(page, "Parse event (rule based)", "current-session");
  // Enough answers to run well past the bottom of the view.
  for (let i = 1; i <= 5; i++) {
    await send(page, `Meeting${i} on 12/2${i} 3pm-4pm`);
    await expect(lastBubble(page)).toContainText(`Meeting${i}`);
    await expect(lastBubble(page)).toContainText("Google Calendar link");
    await expect(lastBubble(page)).toBeInViewport({ ratio: 0.9 });
  }
});
