// Mantine's spotlight over the command groups, with the palette's texts and look.
import "@mantine/spotlight/styles.css";
import { rem } from "@mantine/core";
import { Spotlight } from "@mantine/spotlight";
import { IconSearch } from "@tabler/icons-react";
import { useState, type FocusEvent } from "react";
import { paletteStore } from "../../shared/utils/palette-state";
import type { CommandContext, CommandGroup } from "./command";
import { paletteActions } from "./palette-actions";
import { takeTypedAhead, type TypedAhead } from "./palette-keys";
import classes from "./palette.module.css";
import { NOTHING_FOUND, SEARCH_PLACEHOLDER } from "./palette-texts";

export interface PaletteSpotlightProps {
  groups: readonly CommandGroup[];
  context: CommandContext;
}

/** Gives the field what was typed before it had the focus, as the keyboard would have. */
function replay(field: HTMLInputElement, { text, enter }: TypedAhead): void {
  if (text) {
    const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")?.set;
    setValue?.call(field, field.value + text);
    field.dispatchEvent(new Event("input", { bubbles: true }));
  }
  // The spotlight selects the first match of a new query in a microtask; the Enter comes after it.
  if (enter) {
    queueMicrotask(() =>
      field.dispatchEvent(
        new KeyboardEvent("keydown", { key: "Enter", code: "Enter", bubbles: true, cancelable: true }),
      ),
    );
  }
}

export function PaletteSpotlight({ groups, context }: PaletteSpotlightProps) {
  const [query, setQuery] = useState("");
  return (
    <Spotlight
      store={paletteStore}
      query={query}
      onQueryChange={setQuery}
      // Every opening starts from an empty query, also one that comes while the last closing still
      // runs: the library clears the query only once its closing has ended.
      onSpotlightOpen={() => setQuery("")}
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
        onFocus: (event: FocusEvent<HTMLInputElement>) => replay(event.currentTarget, takeTypedAhead()),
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
