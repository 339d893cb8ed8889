import { fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { Mode } from "../../engine/records";

// The editor's body bound to the store as the edit dialog binds it.
async function renderEditor(id: string, mode: Mode, readonly: boolean) {
  const { ModeConfig } = await import("./ModeConfig");
  const { useModeStore } = await import("./mode-store");
  function Host() {
    const current = useModeStore((s) => s.modes[id]) ?? mode;
    return (
      <ModeConfig
        mode={current}
        readonly={readonly}
        updateMode={(mutator) => useModeStore.getState().updateMode(id, mutator)}
      />
    );
  }
  render(<Host />);
  return useModeStore;
}

function rangeOf(title: string): HTMLInputElement {
  let el: HTMLElement | null = screen.getByText(title);
  while (el && !el.querySelector("input[type=range]")) el = el.parentElement;
  return el!.querySelector("input[type=range]")!;
}

beforeEach(() => {
  vi.resetModules();
});

describe("the mode editor", () => {
  it("stores a settings change of a user mode and turns off the global settings", async () => {
    const { useModeStore } = await import("./mode-store");
    const mode = useModeStore.getState().create({ name: "Poet" });
    const store = await renderEditor(mode.id, mode, false);
    fireEvent.change(rangeOf("Temperature"), { target: { value: "0.3" } });
    const stored = store.getState().get(mode.id)!;
    expect(stored.AIModelSettings).toEqual({ historyMessageCount: 4, sendMemory: true, temperature: 0.3 });
    expect(stored.useGlobalConfig).toBe(false);
    fireEvent.change(screen.getByLabelText("Bot Name"), { target: { value: "Bard" } });
    expect(store.getState().get(mode.id)!.name).toBe("Bard");
  });

  it("keeps the typed Max Tokens while it is typed, and stores what was typed", async () => {
    const { useModeStore } = await import("./mode-store");
    const mode = useModeStore
      .getState()
      .create({ name: "Poet", AIModelSettings: { historyMessageCount: 4, max_tokens: 2000 } });
    const store = await renderEditor(mode.id, mode, false);
    let el: HTMLElement | null = screen.getByText("Max Tokens");
    while (el && !el.querySelector("input[type=number]")) el = el.parentElement;
    const input = el!.querySelector("input[type=number]") as HTMLInputElement;
    const user = userEvent.setup();
    await user.click(input);
    await user.keyboard("{Control>}a{/Control}{Backspace}");
    expect(input.value).toBe("");
    await user.keyboard("500");
    expect(input.value).toBe("500");
    expect(store.getState().get(mode.id)!.AIModelSettings?.max_tokens).toBe(500);
  });

  it("holds a name to the bound the stored document keeps, by characters, and says so", async () => {
    const { useModeStore } = await import("./mode-store");
    const { MAX_NAME_LENGTH } = await import("./mode-checks");
    const mode = useModeStore.getState().create({ name: "Poet" });
    const store = await renderEditor(mode.id, mode, false);
    expect(screen.getByText(`At most ${MAX_NAME_LENGTH} characters`)).toBeTruthy();
    fireEvent.change(screen.getByLabelText("Bot Name"), { target: { value: "😀".repeat(MAX_NAME_LENGTH + 102) } });
    const name = store.getState().get(mode.id)!.name!;
    expect(Array.from(name)).toHaveLength(MAX_NAME_LENGTH);
    // What the editor keeps is what a load keeps.
    const { checkName } = await import("./mode-checks");
    expect(checkName(name)).toBe(name);
  });

  it("changes nothing of a read-only built-in", async () => {
    const { modeRegistry, registerBuiltinModes } = await import("../registry/mode-registry");
    registerBuiltinModes();
    const writer = modeRegistry.get("Writer")!;
    const before = structuredClone({ settings: writer.AIModelSettings, name: writer.name });
    const store = await renderEditor(writer.id, writer, true);
    fireEvent.change(rangeOf("Temperature"), { target: { value: "0.3" } });
    fireEvent.change(screen.getByLabelText("Bot Name"), { target: { value: "mine" } });
    expect({ settings: writer.AIModelSettings, name: writer.name }).toEqual(before);
    expect(store.getState().modes).toEqual({});
  });
});
