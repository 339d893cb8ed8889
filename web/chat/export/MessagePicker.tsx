// The selectable list of the active session's finished messages, with search and Shift ranges.
import { useEffect, useEffectEvent, useState } from "react";
import { Locale } from "../../shared/locales/locale";
import { IconButton } from "../../shared/ui/IconButton";
import type { Message } from "../../engine/records";
import { useSessionStore } from "../../engine/session/session-state";
import { useConfigStore } from "../../engine/stores/config-store";
import { activeMessages } from "../messages/select-message";
import { ChatAvatar } from "../ChatAvatar";
import { latestIds, listedMessages, rangePositions } from "./listing";
import type { SelectionMutator } from "./use-selection-set";
import { useShiftClickRange } from "./use-shift-click-range";
import styles from "./picker.module.css";

export interface MessagePickerProps {
  selection: ReadonlySet<string>;
  updateSelection: (mutate: SelectionMutator) => void;
  defaultSelectAll?: boolean;
}

const EMPTY: Message[] = [];

export function MessagePicker({ selection, updateSelection, defaultSelectAll }: MessagePickerProps) {
  const messages = useSessionStore((s) => activeMessages(s) ?? EMPTY);
  const modeAvatar = useSessionStore((s) => s.sessions[s.activeSessionIndex]?.mode?.avatar);
  const userAvatar = useConfigStore((s) => s.avatar);
  const listed = listedMessages(messages);
  const [search, setSearch] = useState("");
  const { onClickIndex, startIndex, endIndex } = useShiftClickRange();

  const selectAll = () => updateSelection((s) => listed.forEach((m) => s.add(m.id)));
  const selectLatest = () =>
    updateSelection((s) => {
      s.clear();
      latestIds(listed).forEach((id) => s.add(id));
    });

  const selectDefault = useEffectEvent(() => {
    if (defaultSelectAll) selectAll();
  });
  useEffect(() => selectDefault(), []);

  const addRange = useEffectEvent((start: number, end: number) => {
    const ids = rangePositions(start, end).flatMap((p) => (listed[p] ? [listed[p].id] : []));
    updateSelection((s) => ids.forEach((id) => s.add(id)));
  });
  useEffect(() => {
    if (startIndex !== undefined && endIndex !== undefined) addRange(startIndex, endIndex);
  }, [startIndex, endIndex]);

  const toggle = (id: string, position: number) => {
    const wasSelected = selection.has(id);
    updateSelection((s) => {
      if (wasSelected) s.delete(id);
      else s.add(id);
    });
    onClickIndex(position);
  };

  return (
    <div className="message-selector">
      <div className={styles["message-filter"]}>
        <input
          type="text"
          placeholder={Locale.Select.Search}
          className={`${styles["search-bar"]} search-bar`}
          value={search}
          onChange={(e) => setSearch(e.currentTarget.value)}
        />
        <div className={styles.actions}>
          <IconButton text={Locale.Select.All} bordered onClick={selectAll} />
          <IconButton text={Locale.Select.Latest} bordered onClick={selectLatest} />
          <IconButton text={Locale.Select.Clear} bordered onClick={() => updateSelection((s) => s.clear())} />
        </div>
      </div>

      <div className={styles.messages}>
        {listed.map((m, i) => {
          if (search && !m.content.includes(search)) return null;
          const selected = selection.has(m.id);
          return (
            <div
              key={m.id}
              className={[styles.message, selected && styles["message-selected"]].filter(Boolean).join(" ")}
              data-selected={selected || undefined}
              onClick={() => toggle(m.id, i)}
            >
              <div className={styles.avatar}>
                <ChatAvatar avatar={m.role === "user" ? userAvatar : modeAvatar} />
              </div>
              <div className={styles.body}>
                <div className={styles.date}>{m.time.split(" ")[1]}</div>
                <div className={`${styles.content} one-line`}>{JSON.stringify(m.content)}</div>
              </div>
            </div>
          );
        })}
      </div>
    </div>
  );
}
