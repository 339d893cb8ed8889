// On a window of at most 600 px the sidebar lies over the page: closed until the user opens it
// from the rail's button, and closed again by that button, a click beside it, Escape, or any
// navigation (picking a session among them).
import { IconLayoutSidebar } from "@tabler/icons-react";
import { useEffect, useRef, useState, type RefObject } from "react";
import { useLocation } from "react-router";
import { Locale } from "../../shared/locales/locale";
import { LayoutStyles as styles } from "../../shared/frame/layout-styles";
import { isLayerEscape } from "../../shared/utils/hotkeys";

export const SIDEBAR_ID = "history-sidebar";

export interface SidebarOverlay {
  open: boolean;
  setOpen: (open: boolean) => void;
  toggleRef: RefObject<HTMLButtonElement | null>;
}

/** The overlay's open state; `overlay` is false while the sidebar stands beside the page. */
export function useSidebarOverlay(overlay: boolean): SidebarOverlay {
  const [openState, setOpen] = useState(false);
  const toggleRef = useRef<HTMLButtonElement>(null);
  const { key } = useLocation();
  // Every navigation closes it (a second visit of the same path too), and so does a window that
  // widens: left open, it would show again unasked when the window narrows next time.
  const [seen, setSeen] = useState({ key, overlay });
  if (seen.key !== key || seen.overlay !== overlay) {
    setSeen({ key, overlay });
    setOpen(false);
  }
  const open = overlay && openState;

  useEffect(() => {
    if (!open) return;
    const onKeyDown = (event: KeyboardEvent) => {
      // Not the chat page's Escape, which would delete the conversation: the open list takes it.
      if (event.key !== "Escape" || event.repeat || !isLayerEscape(event)) return;
      setOpen(false);
      toggleRef.current?.focus();
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, [open]);

  // The closed overlay takes no focus: what had it inside goes back to the button.
  useEffect(() => {
    if (open) return;
    const active = document.activeElement;
    if (active instanceof HTMLElement && document.getElementById(SIDEBAR_ID)?.contains(active))
      toggleRef.current?.focus();
  }, [open]);

  return { open, setOpen, toggleRef };
}

/** The strip beside the page that holds the sidebar's button, and the layer that closes it. */
export function SidebarRail({ open, setOpen, toggleRef }: SidebarOverlay) {
  return (
    <>
      <div className={styles["sidebar-rail"]}>
        <button
          ref={toggleRef}
          type="button"
          className={styles["sidebar-toggle"]}
          aria-label={Locale.Chat.Actions.ChatList}
          title={Locale.Chat.Actions.ChatList}
          aria-expanded={open}
          aria-controls={SIDEBAR_ID}
          onClick={() => setOpen(!open)}
        >
          <IconLayoutSidebar size={20} />
        </button>
      </div>
      {open && (
        <div className={styles["sidebar-backdrop"]} onClick={() => setOpen(false)} data-testid="sidebar-backdrop" />
      )}
    </>
  );
}
