import { act, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { palette } from "../utils/palette-state";
import { Modal } from "./modal";
import { Popover } from "./Popover";

const escape = () => act(() => void window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" })));

// A dialog holding a popover, as the mode editor holds the avatar picker.
function DialogWithPicker({ onDialogClose }: { onDialogClose: () => void }) {
  const [open, setOpen] = useState(true);
  return (
    <Modal title="Edit" onClose={onDialogClose}>
      <Popover open={open} onClose={() => setOpen(false)} content={<span>picker</span>}>
        <button onClick={() => setOpen(true)}>avatar</button>
      </Popover>
    </Modal>
  );
}

describe("a popover over a dialog", () => {
  afterEach(() => act(() => palette.close()));

  it("takes the first Escape alone; the next one closes the dialog", () => {
    const onDialogClose = vi.fn();
    render(<DialogWithPicker onDialogClose={onDialogClose} />);
    expect(screen.getByText("picker")).toBeTruthy();
    escape();
    expect(screen.queryByText("picker")).toBeNull();
    expect(onDialogClose).not.toHaveBeenCalled();
    escape();
    expect(onDialogClose).toHaveBeenCalledTimes(1);
  });

  it("leaves an Escape of the palette open above it to the palette", () => {
    const onDialogClose = vi.fn();
    render(<DialogWithPicker onDialogClose={onDialogClose} />);
    act(() => palette.open());
    escape();
    expect(screen.getByText("picker")).toBeTruthy();
    expect(onDialogClose).not.toHaveBeenCalled();
  });
});
