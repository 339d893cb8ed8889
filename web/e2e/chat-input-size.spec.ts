// The chat input grows with its text from two rows to four and no further, tabs keeping their
// width, and a pasted megabyte lands whole where the caret is, is sent whole, and leaves the
// input small again.
import { expect, test } from "./fixtures";
import { signIn } from "./helpers/sign-in";
import { bubbles, chatReady, input, storedSessions } from "./chat/chat-helpers";

const heightOf = async (page: import("@playwright/test").Page) => (await input(page).boundingBox())!.height;

test("the input grows from two rows to four with its text, tabs keeping their width, and a pasted megabyte goes in whole", async ({
  page,
  context,
}) => {
  await signIn(page);
  await chatReady(page);
  const empty = await heightOf(page);
  // The height is set as the text is: once the field holds it, its height is the text's.
  const heightWith = async (text: string) => {
    await input(page).fill(text);
    await expect(input(page)).toHaveValue(text);
    return heightOf(page);
  };
  const one = await heightWith("one line");
  const three = await heightWith("a\nb\nc");
  const four = await heightWith("a\nb\nc\nd");
  const ten = await heightWith("a\nb\nc\nd\ne\nf\ng\nh\ni\nj");
  // Two rows hold one line; a row more for each line to four; no further (within a pixel's rounding).
  const row = (four - one) / 2;
  expect(row).toBeGreaterThan(10);
  expect(Math.abs(one - empty)).toBeLessThanOrEqual(1);
  expect(Math.abs(three - (one + row))).toBeLessThanOrEqual(1);
  expect(Math.abs(ten - four)).toBeLessThanOrEqual(1);
  // A tab keeps its width: a run of tabs wider than the field puts the word after it on a row
  // of its own, so two such lines fill the four rows.
  const tabs = "\t".repeat(80);
  expect(Math.abs((await heightWith(`${tabs}a\n${tabs}b`)) - four)).toBeLessThanOrEqual(1);

  const marker = "PASTED-MEGABYTE";
  const pasted = `${marker} ${"The report lists every shipment by region.\n".repeat(25_000)}`.slice(0, 1_000_000);
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  await page.evaluate((text) => navigator.clipboard.writeText(text), pasted);
  await input(page).fill("before  after");
  await input(page).evaluate((field: HTMLTextAreaElement) => field.setSelectionRange(7, 7));
  await page.keyboard.press("Control+V");
  await expect
    .poll(() => input(page).evaluate((field: HTMLTextAreaElement) => field.value.length))
    .toBe("before  after".length + pasted.length);
  const whole = (field: HTMLTextAreaElement, text: string) => field.value === `before ${text} after`;
  expect(await input(page).evaluate(whole, pasted)).toBe(true);
  expect(Math.abs((await heightOf(page)) - four)).toBeLessThanOrEqual(1);

  await input(page).press("Enter");
  await expect(input(page)).toHaveValue("");
  await expect.poll(async () => Math.abs((await heightOf(page)) - empty)).toBeLessThanOrEqual(1);
  await expect(bubbles(page).filter({ hasText: marker })).toBeInViewport();
  const sent = (await storedSessions(page)).flatMap((s) => s.messages).find((m) => m.content.includes(marker));
  expect(sent?.content).toBe(`before ${pasted} after`);
});
