import { expect, test } from "./fixtures";

test("the production page renders", async ({ page }) => {
  await page.goto("/");
  await expect(page.locator("#root")).not.toBeEmpty();
});
