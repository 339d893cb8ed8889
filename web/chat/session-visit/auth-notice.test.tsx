import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { Locale } from "../../shared/locales/locale";
import { getCurrentMessages } from "../../engine/session/session-reads";
import { messages, putSessions, session } from "../../test/session-fixtures";
import { SIGN_IN_NOTICE, useAuthNotice } from "./auth-notice";
import type { ChatAuthState } from "./auth-state";

const contents = () => (getCurrentMessages() ?? []).map((m) => m.content);

function mount(initial: ChatAuthState) {
  const hook = renderHook(({ state }: { state: ChatAuthState }) => useAuthNotice(state), {
    initialProps: { state: initial },
  });
  const flush = () => act(() => void vi.runAllTimers());
  return { ...hook, flush };
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, "log").mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("sign-in notice and greeting", () => {
  it("appends the notice after the messages and takes it out again on sign-in", () => {
    putSessions([session({ messages: messages(2) })]);
    const { rerender, flush } = mount("loading");
    flush();
    expect(contents()).toHaveLength(2);
    rerender({ state: "unauthenticated" });
    // nothing before the 0 ms timer has fired
    expect(contents()).toHaveLength(2);
    flush();
    const list = getCurrentMessages() ?? [];
    expect(list).toHaveLength(3);
    expect(list[2]).toMatchObject({
      role: "assistant",
      isError: true,
      content: `${Locale.Error.Unauthorized}\n\n${SIGN_IN_NOTICE}`,
    });
    rerender({ state: "authenticated" });
    flush();
    expect(contents()).toEqual(["message 0", "message 1"]);
  });

  it("adds no notice after an error, and greets an empty conversation once signed in", () => {
    putSessions([session({ messages: messages(1, () => ({ isError: true, content: "boom" })) })]);
    const { rerender, flush } = mount("unauthenticated");
    flush();
    expect(contents()).toEqual(["boom"]);

    putSessions([session()]);
    rerender({ state: "authenticated" });
    flush();
    expect(contents()).toEqual([Locale.Store.BotHello]);
  });

  it("a change before the timer fires cancels the pending step", () => {
    putSessions([session()]);
    const { rerender, flush } = mount("unauthenticated");
    rerender({ state: "authenticated" });
    flush();
    expect(contents()).toEqual([Locale.Store.BotHello]);
  });

  it("a notice left by an earlier visit stays", () => {
    putSessions([session({ messages: messages(1) })]);
    const first = mount("unauthenticated");
    first.flush();
    first.unmount();
    const second = mount("authenticated");
    second.flush();
    expect(contents()).toHaveLength(2);
  });
});
