// The option and number prompts a mode asks with. Each is bound to the session that asked, so
// the chat page shows it only there and its answer lands in that conversation.
import type { NumberConfig, OptionConfig } from "../../engine/records";
import { announceNewest } from "../../engine/session/session-events";
import { useSessionStore } from "../../engine/session/session-state";
import { getCurrentSession } from "../../engine/session/session-reads";

function askingSession(sessionId: string | undefined): string | undefined {
  return sessionId ?? getCurrentSession()?.id;
}

/** Shows a row of option buttons in place of any prompt shown before. */
export function askOption(config: OptionConfig): void {
  useSessionStore.setState({ showNumberControl: false });
  useSessionStore.setState({
    showOptionControl: true,
    optionConfig: { ...config, sessionId: askingSession(config.sessionId) },
  });
  announceNewest();
}

/** Shows the number input in place of the option buttons. */
export function askNumber(config: NumberConfig): void {
  useSessionStore.setState({ showOptionControl: false });
  useSessionStore.setState({
    showNumberControl: true,
    numberConfig: { ...config, sessionId: askingSession(config.sessionId) },
  });
  announceNewest();
}

export function hideOptionPrompt(): void {
  useSessionStore.setState({ showOptionControl: false });
}
