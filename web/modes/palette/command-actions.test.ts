import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

const confirmDialog = vi.fn((_question: string) => Promise.resolve(false));
vi.mock("../../shared/ui/confirm-dialog", () => ({ confirmDialog: (q: string) => confirmDialog(q) }));
vi.mock("../../shared/ui/toast", () => ({ toast: vi.fn() }));
vi.mock("../../shared/utils/clipboard", () => ({ copyText: vi.fn(() => Promise.resolve(true)) }));

import type { ChatRequestOptions } from "../../engine/service/ai-client";
import { serviceClient } from "../../engine/service/client";
import { submitText } from "../../engine/submit/submit";
import type { Message, Mode } from "../../engine/records";
import { useSessionStore } from "../../engine/session/session-state";
import { getCurrentSession } from "../../engine/session/session-reads";
import { setContextStart } from "../../engine/session/session-writes";
import { activateMode } from "../../engine/session/session-lifecycle";
import { useConfigStore } from "../../engine/stores/config-store";
import { messages, putSessions, session } from "../../test/session-fixtures";
import { registerBuiltinModes } from "../registry/mode-registry";
import type { Command, CommandContext } from "./command";
import { buildCommandGroups, commandGroups } from "./command-groups";
import { choosePrompt } from "./prompt-catalogue-commands";

beforeAll(() => {
  registerBuiltinModes();
  buildCommandGroups();
});

let sent: ChatRequestOptions[];
type Navigate = NonNullable<CommandContext["navigate"]>;
type SetIsExporting = NonNullable<CommandContext["setIsExporting"]>;
let context: CommandContext & {
  navigate: ReturnType<typeof vi.fn<Navigate>>;
  setIsExporting: ReturnType<typeof vi.fn<SetIsExporting>>;
};

beforeEach(() => {
  window.history.replaceState(null, "", "/");
  confirmDialog.mockReset();
  sent = [];
  vi.spyOn(serviceClient.llm, "send").mockImplementation((o) => {
    sent.push(o);
    return new Promise<void>(() => {});
  });
  context = { navigate: vi.fn<Navigate>(), setIsExporting: vi.fn<SetIsExporting>(), activateMode, setContextStart };
});

const command = (id: string): Command => {
  const found = commandGroups.flatMap((g) => g.commands).find((c) => c.id === id);
  if (!found) throw new Error(`no command ${id}`);
  return found;
};
const run = (id: string, ctx: CommandContext = context) => command(id).func(ctx);
const current = () => getCurrentSession()!;
const contents = (list: Message[] = current().messages) => list.map((m) => m.content);

function start(count: number, overrides: Parameters<typeof session>[0] = {}, mode?: Mode) {
  putSessions([session({ messages: messages(count), ...overrides }, mode)]);
}

describe("page commands", () => {
  it.each([
    ["view-modes", "/modes"],
    ["view-chat", "/chat"],
    ["view-settings", "/settings"],
    ["view-auth-page", "/auth"],
  ])("%s goes to %s", (id, path) => {
    run(id);
    expect(context.navigate).toHaveBeenCalledWith(path);
  });

  it("do nothing without a navigate operation", () => {
    expect(() => run("view-chat", {})).not.toThrow();
  });
});

describe("chat commands", () => {
  it.each([
    [7, 7],
    [0, 0],
  ])("clear-context in a session of %i messages starts the context at %i with the notice first", (count, start_) => {
    start(count);
    run("clear-context");
    expect(current().contextStart).toBe(start_);
    expect(current().messages).toHaveLength(count + 1);
    expect(current().messages[start_]).toMatchObject({ role: "assistant", content: "Context Cleared" });
  });

  it("clear-context still adds the notice when the context member is missing", () => {
    start(3);
    run("clear-context", {});
    expect(current().contextStart).toBeUndefined();
    expect(contents().at(-1)).toBe("Context Cleared");
  });

  it("new-chat adds a default session at the end and makes it active, staying on the page", () => {
    start(2);
    run("new-chat");
    const { sessions, activeSessionIndex } = useSessionStore.getState();
    expect(sessions).toHaveLength(2);
    expect(activeSessionIndex).toBe(1);
    expect(current().mode.id).toBe("Fastest AI");
    expect(current().messages).toEqual([]);
    expect(context.navigate).not.toHaveBeenCalled();
  });

  it("del-chat deletes the active session", () => {
    putSessions([session({ topic: "keep" }), session({ topic: "drop" })], 1);
    run("del-chat");
    expect(useSessionStore.getState().sessions.map((s) => s.topic)).toEqual(["keep"]);
  });

  it.each([
    [false, ["a", "b"]],
    [true, [""]],
  ])("del-all-sessions asks first; answered %s leaves %j", async (answer, topics) => {
    confirmDialog.mockResolvedValue(answer);
    putSessions([session({ topic: "a", messages: messages(2) }), session({ topic: "b" })]);
    run("del-all-sessions");
    expect(confirmDialog).toHaveBeenCalledWith("Delete All Chats");
    await vi.waitFor(() => expect(confirmDialog).toHaveBeenCalledTimes(1));
    await Promise.resolve();
    expect(useSessionStore.getState().sessions.map((s) => s.topic)).toEqual(answer ? [expect.any(String)] : topics);
    if (answer) expect(current().messages).toEqual([]);
  });
});

describe("reference commands", () => {
  it.each([
    ["the reference text", "the manual", "Here're the references: \nthe manual"],
    ["no references", "", "No references"],
  ])("see-reference shows %s", (_name, references, shown) => {
    start(2, { references });
    run("see-reference");
    expect(contents().slice(-2)).toEqual(["See reference", shown]);
  });

  it("see-reference leaves the next message a question for the AI service, not new reference text", async () => {
    start(2, { references: "the manual" });
    run("see-reference");
    submitText("what does chapter 2 say?", false);
    await vi.waitFor(() => expect(sent).toHaveLength(1));
    expect(current().references).toBe("the manual");
    const request = sent[0].messages.map((m) => m.content);
    expect(request).toContain("what does chapter 2 say?");
    // The shown reference text goes with the request once, as the references, not as a message.
    expect(request.filter((c) => c?.includes("the manual"))).toEqual(["the manual"]);
  });

  it("edit-reference shows the references, then the next message replaces them without a request", async () => {
    start(2, { references: "old text" });
    run("edit-reference");
    expect(contents().slice(-3)).toEqual([
      "Edit reference",
      "Here're the references: \nold text",
      "What's the reference information?",
    ]);
    submitText("new text", false);
    await vi.waitFor(() => expect(current().references).toBe("new text"));
    expect(contents().at(-1)).toBe("References added 👍");
    expect(sent).toHaveLength(0);
  });
});

describe("mode and tool commands", () => {
  it("Use AI keeps the conversation and switches to the default mode in merged settings", () => {
    start(5);
    run("use-default-AI");
    expect(current().messages).toHaveLength(5);
    expect(current().mode.id).toBe("Fastest AI");
    expect(current().mode.AIModelSettings).toMatchObject({ historyMessageCount: 4, sendMemory: false });
  });

  // What each choice leaves in the session it starts in: roles, then texts (undefined: not checked).
  const started: ReadonlyArray<[string, string[], (string | undefined)[]]> = [
    ["Fastest AI", ["assistant"], [undefined]],
    ["Brainstorm", ["system", "assistant"], [undefined, "What's the up?"]],
    ["⬆️ To upper case", ["assistant"], ["Using mode: ⬆️ To upper case"]],
  ];

  it.each(started)(
    "%s chosen in a session of twenty messages starts in a new session and keeps the twenty",
    (id, roles, texts) => {
      start(20);
      const kept = current();
      run(id);
      const { sessions, activeSessionIndex } = useSessionStore.getState();
      expect(sessions).toHaveLength(2);
      expect(sessions[0]).toBe(kept);
      expect(activeSessionIndex).toBe(1);
      expect(current().messages.map((m) => m.role)).toEqual(roles);
      expect(contents().map((c, i) => (texts[i] === undefined ? undefined : c))).toEqual(texts);
      expect(current().topic).toBe(id);
    },
  );

  it.each(started)("%s chosen in a session without the user's messages replaces them in place", (id, roles) => {
    start(3, { messages: messages(3, () => ({ role: "assistant" })) });
    const before = current().id;
    run(id);
    expect(useSessionStore.getState().sessions).toHaveLength(1);
    expect(current().id).toBe(before);
    expect(current().messages.map((m) => m.role)).toEqual(roles);
    expect(current().topic).toBe(id);
  });

  it("a mode command merges the global settings of the moment it is chosen", () => {
    start(1);
    run("Find action items");
    expect(current().mode.AIModelSettings).toMatchObject({ historyMessageCount: 4, sendMemory: true });
    useConfigStore.setState({
      AIModelSettings: { ...useConfigStore.getState().AIModelSettings, historyMessageCount: 6 },
    });
    run("Find action items");
    expect(current().mode.AIModelSettings?.historyMessageCount).toBe(6);
  });

  it("offers every built-in mode even when the mode list hides them", () => {
    useConfigStore.setState({ hideBuiltinModes: true });
    start(1);
    run("Citation");
    expect(current().mode.id).toBe("Citation");
  });

  it("Use Markdown keeps the conversation and answers nothing", () => {
    start(3);
    run("use-markdown");
    submitText("# note", false);
    expect(contents()).toEqual(["message 0", "message 1", "message 2", "# note"]);
    expect(current().mode.id).toBe("use-markdown");
    expect(sent).toHaveLength(0);
  });

  it("Reset session activates the current mode again", () => {
    start(6);
    run("Brainstorm");
    submitText("a thought", false);
    run("reset-session");
    expect(contents()).toHaveLength(2);
    expect(contents()[1]).toBe("What's the up?");
  });

  it("a text tool command starts the tool as a mode that answers on the page", async () => {
    start(4);
    run("⬆️ To upper case");
    expect(contents()).toEqual(["Using mode: ⬆️ To upper case"]);
    submitText("shout", false);
    await vi.waitFor(() => expect(contents().at(-1)).toBe("SHOUT"));
    expect(sent).toHaveLength(0);
  });

  it("a command whose context member is missing changes nothing", () => {
    start(3);
    run("Brainstorm", {});
    expect(current().messages).toHaveLength(3);
  });
});

describe("export", () => {
  it.each([
    ["the home page", "/", ["/chat"]],
    ["the chat page", "/chat", []],
  ])("opens the dialog from %s, going to the chat page first when it is elsewhere", (_name, path, navigations) => {
    window.history.replaceState(null, "", path);
    run("export");
    expect(context.setIsExporting).toHaveBeenCalledWith(true);
    expect(context.navigate.mock.calls.map(([p]) => p)).toEqual(navigations);
  });
});

describe("prompt commands", () => {
  const promptCommand = (label: string) => commandGroups[3].commands.find((c) => c.label === label)!;

  it("switch to Fastest AI without activation, append the prompt and send nothing", async () => {
    start(2, {}, { id: "Parse event (rule based)", onNewMessage: () => {} });
    useSessionStore.setState({ showOptionControl: true, showNumberControl: true });
    await choosePrompt("en", 1);
    expect(contents().slice(0, 2)).toEqual(["message 0", "message 1"]);
    expect(current().messages.at(-1)).toMatchObject({ role: "user" });
    expect(contents().at(-1)).toMatch(/^I want you to act as a travel guide\./);
    expect(current().mode).toMatchObject({
      id: "Fastest AI",
      AIModelSettings: { historyMessageCount: 4, sendMemory: false },
    });
    expect(useSessionStore.getState()).toMatchObject({ showOptionControl: false, showNumberControl: false });
    expect(sent).toHaveLength(0);
    // The next message goes to the AI service, with the prompt inside its window.
    submitText("I am in Porto", false);
    await vi.waitFor(() => expect(sent).toHaveLength(1));
    expect(sent[0].messages.map((m) => m.content)).toContain(contents().at(-3));
  });

  it("leave a prompt that another session asked for waiting there", async () => {
    const other = session({ topic: "game" });
    putSessions([session({ messages: messages(1) }), other], 0);
    const optionConfig = { sessionId: other.id, options: [], onConfirm: () => Promise.resolve() };
    useSessionStore.setState({ showOptionControl: true, optionConfig });
    await choosePrompt("en", 0);
    expect(useSessionStore.getState().showOptionControl).toBe(true);
  });

  it("chosen twice in a row leave two consecutive user messages and no reply", async () => {
    start(0);
    promptCommand("Travel Guide").func({});
    promptCommand("SQL").func({});
    await vi.waitFor(() => expect(current().messages).toHaveLength(2));
    expect(current().messages.map((m) => m.role)).toEqual(["user", "user"]);
    expect(contents()[1]).toContain("```sql");
    expect(sent).toHaveLength(0);
  });

  it("keep the placeholders of a prompt as written", async () => {
    start(0);
    promptCommand("Character from Movie/Book/Anything").func({});
    await vi.waitFor(() => expect(contents()[0]).toContain("{character} from {series}"));
  });
});
