import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, lastBubble, send, storedSessions } from "./chat/chat-helpers";
import { activeStoredSession, echoed, startMode } from "./modes/mode-helpers";
import { E2E_BACKEND_URL } from "./ports";

test.describe("built-in modes", () => {
  test.beforeEach(async ({ page }) => {
    await signIn(page);
    await chatReady(page);
  });

  test("a context mode replaces the conversation with its seeds, which lead the next request", async ({ page }) => {
    await send(page, "hello there");
    await expect(bubbles(page)).toHaveCount(3);
    await startMode(page, "文搜图", "current-session");
    await expect(bubbles(page)).toHaveCount(4);
    const session = await activeStoredSession(page);
    expect(session.topic).toBe("文搜图");
    expect(session.messages.map((m) => m.id)).toEqual([
      "text-to-pic-0",
      "text-to-pic-1",
      "text-to-pic-2",
      "text-to-pic-3",
    ]);
    await expect(lastBubble(page)).toContainText(`${E2E_BACKEND_URL}/image-gen/prompt/`);

    await send(page, "::test:: echo");
    await expect(bubbles(page)).toHaveCount(6);
    await expect.poll(async () => (await activeStoredSession(page)).messages.at(-1)?.content).toContain("messages");
    const sent = echoed((await activeStoredSession(page)).messages.at(-1)!.content);
    expect(sent.slice(0, 4).map((m) => m.content)).toEqual(session.messages.map((m) => m.content));
    expect(sent.at(-1)).toMatchObject({ role: "user", content: "::test:: echo" });
  });

  test("a system mode asks for references, takes the answer without a request and sends it later", async ({ page }) => {
    await startMode(page, "Citation", "new-session");
    await expect(bubbles(page)).toHaveCount(2);
    await expect(lastBubble(page)).toContainText("What's the reference information?");
    const instruction = (await activeStoredSession(page)).messages[0];
    expect(instruction.role).toBe("system");

    await send(page, "The heron stands in the shallows at dawn.");
    await expect(lastBubble(page)).toContainText("References added 👍");
    await expect(bubbles(page)).toHaveCount(4);
    expect((await activeStoredSession(page)).references).toBe("The heron stands in the shallows at dawn.");

    await send(page, "::test:: echo");
    await expect.poll(async () => (await activeStoredSession(page)).messages.at(-1)?.content).toContain("messages");
    const sent = echoed((await activeStoredSession(page)).messages.at(-1)!.content);
    expect(sent[0]).toEqual({ role: "system", content: instruction.content });
    expect(sent[1]).toEqual({ role: "user", content: "The heron stands in the shallows at dawn." });
    expect(sent.map((m) => m.content)).not.toContain("What's the reference information?");
    expect(sent.at(-1)).toMatchObject({ role: "user", content: "::test:: echo" });

    // Activated again, the same instruction (same id) and the question come back.
    await startMode(page, "Citation", "current-session");
    await expect(bubbles(page)).toHaveCount(2);
    expect((await activeStoredSession(page)).messages[0].id).toBe(instruction.id);
    expect(await storedSessions(page)).toHaveLength(2);
  });
});
