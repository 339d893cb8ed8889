// Escape leaves the page for home, also while one of its dialogs is open (the dialog closes itself),
// but not while the palette lies above the page: that Escape closes the palette alone.
import { useEffect } from "react";
import { useNavigate } from "react-router";
import { PagePath } from "../../shared/constants";
import { isOverlayEscape } from "../../shared/utils/hotkeys";

export function useEscapeHome(): void {
  const navigate = useNavigate();
  useEffect(() => {
    const onKeyDown = (e: KeyboardEvent) => {
      // Once per press: each repeat of a held key would add another history entry.
      if (e.key === "Escape" && !e.repeat && !isOverlayEscape(e)) void navigate(PagePath.Home);
    };
    document.addEventListener("keydown", onKeyDown);
    return () => document.removeEventListener("keydown", onKeyDown);
  }, [navigate]);
}
