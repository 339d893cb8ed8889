// The palette alone, for bench/palette.mjs (not a benchmark itself): every command, or only the
// first ?commands=N of them in their groups, with no page operations behind them.
import "@mantine/core/styles.css";
import { MantineProvider } from "@mantine/core";
import { createRoot } from "react-dom/client";
import { buildCommandGroups } from "../../modes/palette/command-groups.ts";
import { PaletteSpotlight } from "../../modes/palette/PaletteSpotlight.tsx";
import { registerBuiltinModes } from "../../modes/registry/mode-registry.ts";
import { palette } from "../../shared/utils/palette-state.ts";

registerBuiltinModes();
const all = buildCommandGroups();
const wanted = Number(new URLSearchParams(window.location.search).get("commands") ?? Infinity);

function firstCommands(groups, count) {
  let left = count;
  return groups
    .map(({ group, commands }) => {
      const taken = commands.slice(0, Math.max(0, left));
      left -= taken.length;
      return { group, commands: taken };
    })
    .filter((g) => g.commands.length > 0);
}

const groups = firstCommands(all, wanted);
Object.assign(window, {
  paletteCommandCount: groups.reduce((n, g) => n + g.commands.length, 0),
  openPalette: () => palette.open(),
});
createRoot(document.getElementById("root")).render(
  <MantineProvider>
    <PaletteSpotlight groups={groups} context={{}} />
  </MantineProvider>,
);
