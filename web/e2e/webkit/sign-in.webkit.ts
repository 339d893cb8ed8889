import { describe, it } from "vitest";
import { button, createTestUser, expect, field, inWindow, signIn, typeInto, waitForPath } from "./page";
import { windowPerTest } from "./shell-window";

describe("signing in and out in the window", () => {
  const win = windowPerTest();

  it("signs in through the form, reaches the chat, and signs out", async () => {
    const { browser } = win();
    const member = await createTestUser();
    await (await button(browser, "Sign In")).click();
    await waitForPath(browser, "/auth");
    await typeInto(browser, await field(browser, "Email"), member.email);
    await typeInto(browser, await field(browser, "Password"), "not the password");
    await (await button(browser, "Login")).click();
    await inWindow(browser, `//*[normalize-space(text())="Invalid login credentials"]`, "the refusal");
    await win().shot("sign-in-refused");

    await signIn(browser, member);
    await win().shot("signed-in-chat");

    await (await button(browser, "Account")).click();
    await (await inWindow(browser, '//*[@role="menuitem"][normalize-space(.)="Sign Out"]', "Sign Out")).click();
    // The chat asks to sign in again, with a link to the form.
    await inWindow(browser, '//*[@data-message-id]//a[normalize-space(.)="Sign In"]', "the chat's Sign In link");
    expect(await browser.execute(() => localStorage.getItem("auth_user_info"))).toBeNull();
    await win().shot("signed-out");
  });
});
