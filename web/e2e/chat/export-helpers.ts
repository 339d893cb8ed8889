// Driving the export dialog from browser tests: opened by the palette's command, as a user does.
import type { Page } from "@playwright/test";
import { expect } from "../fixtures";
import { runCommand } from "../palette/palette-helpers";

export const exportDialog = (page: Page) => page.locator(".modal-mode").filter({ hasText: "Export Messages" });

/** Opens the dialog, waits for the default selection of `listed` messages, and shows the format's preview. */
export async function openExportPreview(page: Page, format: "text" | "image" | "json", listed: number): Promise<void> {
  await runCommand(page, "export", "Export");
  await expect(exportDialog(page)).toBeVisible();
  await expect(exportDialog(page).locator("[data-selected]")).toHaveCount(listed);
  await exportDialog(page).locator("select").selectOption(format);
  await exportDialog(page).getByText("Preview", { exact: true }).click();
}

/** Clicks Share and gives the items the page posts to the share endpoint. */
export async function sharedItems(page: Page): Promise<{ from: string; value: string }[]> {
  const posted = page.waitForRequest((r) => r.method() === "POST" && r.url().endsWith("/sharegpt"));
  await exportDialog(page).getByRole("button", { name: "ShareGPT" }).click();
  return ((await posted).postDataJSON() as { items: { from: string; value: string }[] }).items;
}
