// The history sidebar: its header, the lazily loaded session list, the tail and the resize handle.
import { IconHistory, IconTrash } from "@tabler/icons-react";
import { useState } from "react";
import { getCurrentSession } from "../../engine/session/session-reads";
import { deleteSessionById } from "../../engine/session/session-lifecycle";
import { Locale } from "../../shared/locales/locale";
import { confirmDialog } from "../../shared/ui/confirm-dialog";
import { IconButton } from "../../shared/ui/IconButton";
import { DeleteIcon } from "../../shared/ui/icons";
import { classes } from "../../shared/utils/css";
import { deleteAllChats } from "../../chat/delete-all-chats";
import { DragIcon } from "../../shared/frame/frame-icons";
import { lazyComponent } from "../../shared/frame/lazy-component";
import styles from "../../shared/frame/layout.module.css";
import { useSidebarResize } from "./use-sidebar-resize";
import { SIDEBAR_ID } from "./sidebar-overlay";

const SessionList = lazyComponent<{ narrow?: boolean }>(() => import("../../chat/SessionList"), {
  loading: () => null,
});

function ClearHistoryButton() {
  const [hover, setHover] = useState(false);
  return (
    <button
      title="Delete all history"
      aria-label="Delete all history"
      onMouseEnter={() => setHover(true)}
      onMouseLeave={() => setHover(false)}
      onClick={() => void deleteAllChats()}
      style={{
        background: hover ? "var(--hover-color)" : "none",
        border: "none",
        padding: 4,
        borderRadius: 4,
        cursor: "pointer",
        color: "var(--text-color)",
        opacity: hover ? 1 : 0.7,
        display: "flex",
      }}
    >
      <IconTrash size={16} />
    </button>
  );
}

/** `overlay` marks the sidebar laid open over the page: an Escape closes it first. */
export function Sidebar({ className, overlay = false }: { className?: string; overlay?: boolean }) {
  const { onDragStart, shouldNarrow } = useSidebarResize();
  return (
    <div
      id={SIDEBAR_ID}
      data-escape-layer={overlay ? "" : undefined}
      className={classes(styles.sidebar, className, shouldNarrow && styles["narrow-sidebar"])}
      style={{ background: "var(--sidebar-background)", minHeight: "100vh" }}
    >
      <div
        className={styles["sidebar-header-bar"]}
        style={{ display: "flex", alignItems: "center", justifyContent: "space-between", padding: "8px 12px" }}
      >
        <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
          <IconHistory size={20} />
          {!shouldNarrow && <span>History</span>}
        </div>
        <ClearHistoryButton />
      </div>
      <div className={styles["sidebar-body"]}>
        <SessionList narrow={shouldNarrow} />
      </div>
      <div className={styles["sidebar-tail"]}>
        <div className={styles["sidebar-actions"]}>
          <div className={`${styles["sidebar-action"]} ${styles.mobile}`}>
            <IconButton
              icon={<DeleteIcon />}
              title={Locale.Chat.Actions.Delete}
              onClick={async () => {
                // The session asked about, whichever is active once the answer comes.
                const id = getCurrentSession()?.id;
                if ((await confirmDialog(Locale.Home.DeleteChat)) && id) deleteSessionById(id);
              }}
            />
          </div>
        </div>
      </div>
      <div className={styles["sidebar-drag"]} onPointerDown={(e) => onDragStart(e)}>
        <DragIcon />
      </div>
    </div>
  );
}
