// What the browser benchmarks do on the page alike: sign in, and reduce their samples.
export const DEMO = { email: "demo@tallowmere.local", password: "tallowmere-demo" };

/** Signs the demo member in on the page at `origin`; resolves once the chat page has the user. */
export async function signIn(page, origin) {
  await page.goto(`${origin}/auth`);
  await page.getByLabel("Email", { exact: true }).fill(DEMO.email);
  await page.getByLabel("Password", { exact: true }).fill(DEMO.password);
  await page.getByLabel("Password", { exact: true }).blur();
  await page.getByRole("button", { name: "Login" }).click();
  await page.waitForURL("**/chat");
  await page.waitForFunction(() => localStorage.getItem("auth_user_info") !== null);
}

/** The sample at rank `p` (0 to 1) of the finite samples; NaN when there is none. */
export function percentile(xs, p) {
  const s = xs.filter(Number.isFinite).sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.floor(s.length * p))] : NaN;
}

export const median = (xs) => percentile(xs, 0.5);
