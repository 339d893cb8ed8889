import { beforeAll, describe, expect, it, vi } from "vitest";
import { deepClone, type Mode } from "../../engine/records";
import { useSessionStore } from "../../engine/session/session-state";
import { activateMode } from "../../engine/session/session-lifecycle";
import { messages, putSessions, session } from "../../test/session-fixtures";
import { modeRegistry, registerBuiltinModes } from "../registry/mode-registry";
import { cloneFields } from "./clone-mode";

registerBuiltinModes();
// The seeding built-ins get their seed texts from a chunk of their own.
beforeAll(() => vi.dynamicImportSettled());
const builtin = (id: string) => modeRegistry.get(id)!;

// What a session holds after activating the mode: role, content and reference tag of each message.
function activated(mode: Mode) {
  putSessions([session()]);
  activateMode(mode);
  return useSessionStore.getState().sessions[0].messages.map((m) => [m.role, m.content, m.mode ?? null]);
}

describe("cloning a mode", () => {
  // A stored clone is its JSON data: it must start as the built-in does, without any code.
  it.each(["Find action items", "Brainstorm", "Citation", "Writer", "Fastest AI", "文搜图", "Startup application"])(
    "the stored clone of %s starts the conversation as the built-in does",
    (id) => {
      const stored = deepClone(cloneFields(builtin(id))) as Mode;
      expect(stored.onActivate).toBeUndefined();
      expect(activated(stored)).toEqual(activated(builtin(id)));
    },
  );

  it("keeps the built-in's avatar, language, fixed seed ids and own settings, never its mark", () => {
    const fields = cloneFields(builtin("文搜图"));
    expect(fields).toMatchObject({
      avatar: "1f5bc-fe0f",
      lang: "cn",
      AIModelSettings: { historyMessageCount: 32, sendMemory: true },
    });
    expect(fields.context?.map((m) => m.id)).toEqual([
      "text-to-pic-0",
      "text-to-pic-1",
      "text-to-pic-2",
      "text-to-pic-3",
    ]);
    expect(fields).not.toHaveProperty("builtin");
    expect(fields).not.toHaveProperty("name");
  });

  it("leaves the sessions, the active one and the prompts as they were", () => {
    const held = session({ messages: messages(3) });
    putSessions([session(), held], 1);
    const before = useSessionStore.getState().sessions;
    cloneFields(builtin("Citation"));
    cloneFields(builtin("Fastest AI"));
    const after = useSessionStore.getState();
    expect(after.sessions).toEqual(before);
    expect(after.activeSessionIndex).toBe(1);
    expect(after.showOptionControl).toBe(false);
  });

  it("writes down no activation of a mode that answers on the page", () => {
    const fields = cloneFields(builtin("Parse event (rule based)"));
    expect(fields.context).toBeUndefined();
    expect(fields).not.toHaveProperty("onNewMessage");
  });
});
