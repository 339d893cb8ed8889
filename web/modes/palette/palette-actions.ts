// The spotlight's actions: one per command, grouped as the command groups are.
import type { SpotlightActionGroupData } from "@mantine/spotlight";
import type { CommandContext, CommandGroup } from "./command";
import { describeCommand } from "./command-descriptions";

export function paletteActions(groups: readonly CommandGroup[], context: CommandContext): SpotlightActionGroupData[] {
  return groups.map(({ group, commands }) => ({
    group,
    actions: commands.map((command) => {
      const { icon, description } = describeCommand(command.id);
      return {
        id: command.id,
        label: command.label,
        description,
        leftSection: icon,
        onClick: () => command.func(context),
      };
    }),
  }));
}
