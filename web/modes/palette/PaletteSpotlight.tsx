// Mantine's spotlight over the command groups, with the palette's texts and look.
import "@mantine/spotlight/styles.css";
import { rem } from "@mantine/core";
import { Spotlight } from "@mantine/spotlight";
import { IconSearch } from "@tabler/icons-react";
import type { CommandContext, CommandGroup } from "./command";
import { paletteActions } from "./palette-actions";
import classes from "./palette.module.css";
import { NOTHING_FOUND, SEARCH_PLACEHOLDER } from "./palette-texts";

export interface PaletteSpotlightProps {
  groups: readonly CommandGroup[];
  context: CommandContext;
}

export function PaletteSpotlight({ groups, context }: PaletteSpotlightProps) {
  return (
    <Spotlight
      actions={paletteActions(groups, context)}
      nothingFound={NOTHING_FOUND}
      highlightQuery
      zIndex={100000}
      limit={10}
      scrollable
      radius="md"
      size="lg"
      centered
      overlayProps={{ backgroundOpacity: 0.55, blur: 3 }}
      searchProps={{
        leftSection: <IconSearch style={{ width: rem(20), height: rem(20) }} stroke={1.5} />,
        placeholder: SEARCH_PLACEHOLDER,
        size: "md",
        radius: "md",
        classNames: { input: classes.searchInput },
      }}
      styles={{ root: { "--spotlight-radius": rem(12) } }}
      classNames={{
        inner: classes.inner,
        content: classes.content,
        header: classes.header,
        body: classes.body,
        actionsGroup: classes.actionsGroup,
        actionsList: classes.actionsList,
        action: classes.action,
      }}
    />
  );
}
