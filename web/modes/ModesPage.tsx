// The modes page: the user's modes, then the built-in ones; start, view, edit, import and export.
import { useCallback, useMemo, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { PagePath } from "../shared/constants";
import { ErrorBoundary } from "../shared/frame/ErrorBoundary";
import { Locale } from "../shared/locales/locale";
import { confirmDialog } from "../shared/ui/confirm-dialog";
import type { Mode } from "../engine/records";
import { newSession } from "../engine/session/session-lifecycle";
import { useConfigStore } from "../engine/stores/config-store";
import { byLanguage, languageFilter, searchModes } from "./page/mode-filters";
import { useModeStore } from "./page/mode-store";
import { ModeEditModal } from "./page/ModeEditModal";
import { ModeList } from "./page/ModeList";
import { ModesPageHeader } from "./page/ModesPageHeader";
import { ModeToolbar } from "./page/ModeToolbar";
import { modeRegistry, startWithSeeds } from "./registry/mode-registry";
import styles from "./page/mode.module.css";

export function ModesPage() {
  const navigate = useNavigate();
  const modes = useModeStore((s) => s.modes);
  const hideBuiltin = useConfigStore((s) => s.hideBuiltinModes);
  const globalSettings = useConfigStore((s) => s.AIModelSettings);
  const [langInput, setLangInput] = useState<string>(Locale.Settings.Lang.All);
  const [searchText, setSearchText] = useState("");
  const [editingId, setEditingId] = useState<string | null>(null);
  const body = useRef<HTMLDivElement>(null);

  const all = useMemo(
    () => useModeStore.getState().getAll(),
    // The list is made from the stored modes and the two settings it merges and hides by.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [modes, hideBuiltin, globalSettings],
  );
  const listed = useMemo(() => byLanguage(all, languageFilter(langInput)), [all, langInput]);
  // Searched while drawing, so a mode made, imported or deleted during a search shows at once.
  const shown = useMemo(() => searchModes(listed, searchText), [listed, searchText]);
  const edited = editingId ? (useModeStore.getState().get(editingId) ?? modeRegistry.get(editingId)) : undefined;

  const onChat = useCallback(
    (mode: Mode) =>
      startWithSeeds(mode, (ready) => {
        newSession(ready);
        navigate(PagePath.Chat);
      }),
    [navigate],
  );
  const onDelete = useCallback((id: string) => {
    void confirmDialog(Locale.Mode.Item.DeleteConfirm).then((yes) => yes && useModeStore.getState().delete(id));
  }, []);

  return (
    <ErrorBoundary>
      <div className={styles["mode-page"]}>
        <ModesPageHeader />
        <div className={styles["mode-page-body"]} ref={body}>
          <ModeToolbar
            listed={listed}
            langInput={langInput}
            onLangInput={setLangInput}
            searchText={searchText}
            onSearch={setSearchText}
            onCreate={() => setEditingId(useModeStore.getState().create().id)}
          />
          <ModeList modes={shown} scroller={body} onChat={onChat} onOpen={setEditingId} onDelete={onDelete} />
        </div>
      </div>
      {edited && <ModeEditModal mode={edited} onClose={() => setEditingId(null)} />}
    </ErrorBoundary>
  );
}
