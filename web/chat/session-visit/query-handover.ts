import { useEffect, useRef } from "react";
import { useLocation, useNavigate } from "react-router";
import { newMessage } from "../../engine/records";
import { getCurrentMessages } from "../../engine/session/session-reads";
import { setMessages } from "../../engine/session/session-writes";
import { newSession } from "../../engine/session/session-lifecycle";

/** Turns "/chat?q=<text>" into the first user message of a conversation, then drops "q". */
export function useQueryHandover(): void {
  const location = useLocation();
  const navigate = useNavigate();
  const taken = useRef(false);
  const q = new URLSearchParams(location.search).get("q");

  useEffect(() => {
    if (q === null) {
      taken.current = false;
      return;
    }
    if (q === "" || taken.current) return;
    taken.current = true;
    if ((getCurrentMessages()?.length ?? 0) > 0) newSession();
    setMessages([newMessage({ role: "user", content: q })]);
    const rest = new URLSearchParams(location.search);
    rest.delete("q");
    const search = rest.toString();
    void navigate({ pathname: location.pathname, search: search ? `?${search}` : "" }, { replace: true });
  }, [q, location.pathname, location.search, navigate]);
}
