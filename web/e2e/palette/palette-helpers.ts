// Driving the command palette from browser tests as a user does: Ctrl+K, a query, Enter.
import type { Page } from "@playwright/test";
import { expect } from "../fixtures";

export const paletteSearch = (page: Page) => page.getByPlaceholder("Search commands... (Ctrl+K)");
export const paletteActions = (page: Page) => page.locator(".mantine-Spotlight-action");

/** Opens the palette with Ctrl+K from wherever the focus is. */
export async function openPalette(page: Page): Promise<void> {
  await page.keyboard.press("Control+KeyK");
  await expect(paletteSearch(page)).toBeVisible();
}

/** Opens the palette, types the query and runs the highlighted action, which must be `label`. */
export async function runCommand(page: Page, query: string, label: string = query): Promise<void> {
  await openPalette(page);
  await paletteSearch(page).fill(query);
  await expect(page.locator(".mantine-Spotlight-action[data-selected] .mantine-Spotlight-actionLabel")).toHaveText(
    label,
  );
  await paletteSearch(page).press("Enter");
  await expect(paletteSearch(page)).toBeHidden();
}
