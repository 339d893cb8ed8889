import { fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, describe, expect, it, vi } from "vitest";
import { useModeStore } from "./mode-store";
import { ModeEditModal } from "./ModeEditModal";

const storedName = (id: string) => JSON.parse(localStorage.getItem("mode-store") ?? "{}").state?.modes?.[id]?.name;

describe("the mode editor's writes", () => {
  afterEach(() => vi.restoreAllMocks());

  it.each([
    ["closes", (unmount: () => void) => unmount()],
    ["is left with the page", () => window.dispatchEvent(new Event("pagehide"))],
  ])("typing applies each key at once, and writes the document once the editor %s", (_when, leave) => {
    const mode = useModeStore.getState().create({ name: "Poet" });
    const writes = vi.spyOn(Storage.prototype, "setItem");
    const modeWrites = () => writes.mock.calls.filter(([key]) => key === "mode-store").length;
    function Host() {
      const current = useModeStore((s) => s.modes[mode.id]);
      return <ModeEditModal mode={current} onClose={() => {}} />;
    }
    const { unmount } = render(
      <MemoryRouter>
        <Host />
      </MemoryRouter>,
    );
    const name = screen.getByRole("textbox", { name: "Bot Name" });
    for (const text of ["Poet!", "Poet!!", "Poet!!!"]) fireEvent.change(name, { target: { value: text } });

    expect(useModeStore.getState().get(mode.id)?.name).toBe("Poet!!!");
    expect(modeWrites()).toBe(0);
    expect(storedName(mode.id)).toBe("Poet");
    leave(unmount);
    expect(modeWrites()).toBe(1);
    expect(storedName(mode.id)).toBe("Poet!!!");
  });
});
