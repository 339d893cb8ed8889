// Base fixture for browser tests: every request that leaves loopback is aborted, so a test can
// never depend on (or reach) an outside service, and the page's own failures stay visible.
import { test as base, expect } from "@playwright/test";

export const test = base.extend({
  page: async ({ page }, use) => {
    await page.route(/^(?!https?:\/\/(127\.0\.0\.1|localhost)[:/])[a-z-]+:\/\//, (route) => {
      const url = route.request().url();
      if (url.startsWith("data:") || url.startsWith("blob:")) return route.continue();
      return route.abort("blockedbyclient");
    });
    await use(page);
  },
});

export { expect };
