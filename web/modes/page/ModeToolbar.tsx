import { Autocomplete } from "@mantine/core";
import { Locale } from "../../shared/locales/locale";
import { LanguageCodes } from "../../shared/locales/language";
import { IconButton } from "../../shared/ui/IconButton";
import { AddIcon } from "../../shared/ui/icons";
import type { Mode } from "../../engine/records";
import { ModeFileButtons } from "./ModeFileButtons";
import styles from "./mode.module.css";

const LANGUAGE_SUGGESTIONS = [...LanguageCodes];

export interface ModeToolbarProps {
  listed: readonly Mode[];
  langInput: string;
  onLangInput: (value: string) => void;
  searchText: string;
  onSearch: (text: string) => void;
  onCreate: () => void;
}

export function ModeToolbar(props: ModeToolbarProps) {
  return (
    <div className={styles["mode-actions"]} style={{ marginBottom: 10, gap: 10 }}>
      <ModeFileButtons listed={props.listed} />
      <IconButton icon={<AddIcon />} bordered text={Locale.Mode.Page.Create} onClick={props.onCreate} />
      <Autocomplete
        aria-label={Locale.Settings.Lang.Name}
        data={LANGUAGE_SUGGESTIONS}
        value={props.langInput}
        placeholder={Locale.Settings.Lang.All}
        onChange={props.onLangInput}
        selectFirstOptionOnChange
        autoComplete="on"
        autoCorrect="on"
      />
      <input
        type="text"
        placeholder={Locale.Mode.Page.Search}
        value={props.searchText}
        autoFocus
        onChange={(e) => props.onSearch(e.currentTarget.value)}
      />
    </div>
  );
}
