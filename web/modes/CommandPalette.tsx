// The command palette: Ctrl+K anywhere in the page, including text fields, opens it. The spotlight
// itself loads right after the first frame, outside the entry chunk; opening it earlier shows it
// as soon as it has loaded, and keys typed meanwhile wait for it instead of reaching the page.
import { lazy, Suspense, useEffect, useMemo } from "react";
import { useNavigate } from "react-router";
import { useHotkey } from "../shared/utils/hotkeys";
import { loadOrUpdate } from "../shared/utils/new-build";
import { palette } from "../shared/utils/palette-state";
import { isExportingAtom, useSetAtom } from "../engine/atoms";
import { setContextStart } from "../engine/session/session-writes";
import { activateMode } from "../engine/session/session-lifecycle";
import type { CommandContext } from "./palette/command";
import { commandGroups } from "./palette/command-groups";
import { holdKeysBeneathPalette } from "./palette/palette-keys";

export const PALETTE_HOTKEY = "Ctrl+KeyK";

const PaletteSpotlight = lazy(async () => ({
  default: (await loadOrUpdate(() => import("./palette/PaletteSpotlight"))).PaletteSpotlight,
}));

export function CommandPalette() {
  const navigate = useNavigate();
  const setIsExporting = useSetAtom(isExportingAtom);
  useHotkey(PALETTE_HOTKEY, () => palette.open());
  useEffect(() => holdKeysBeneathPalette(), []);
  const context = useMemo<CommandContext>(
    () => ({ navigate: (path) => void navigate(path), setIsExporting, activateMode, setContextStart }),
    [navigate, setIsExporting],
  );
  return (
    <Suspense fallback={null}>
      <PaletteSpotlight groups={commandGroups} context={context} />
    </Suspense>
  );
}
