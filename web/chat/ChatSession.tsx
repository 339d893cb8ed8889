import { Stack, Text } from "@mantine/core";
import { AccountControl } from "../accounts/account-menu";
import { ErrorBoundary } from "../shared/frame/ErrorBoundary";
import { HeaderBar } from "../shared/frame/HeaderBar";
import { ChatInput } from "./chat-input/ChatInput";
import { ExportDialog } from "./export/ExportDialog";
import { ChatBody } from "./messages/ChatBody";
import { useAuthNotice } from "./session-visit/auth-notice";
import { useChatAuthState } from "./session-visit/auth-state";
import { ClientOnly } from "./session-visit/ClientOnly";
import { useDefaultMode } from "./session-visit/default-mode";
import { useQueryHandover } from "./session-visit/query-handover";

const LOADING_TEXT = "Loading chat...";

/** One visit to one session: sign-in notices, the "q" hand-over, the default mode and the layout. */
export function ChatSession() {
  const authState = useChatAuthState();
  useQueryHandover();
  useAuthNotice(authState);
  useDefaultMode();

  if (authState === "loading") {
    console.log("💬 ChatSession: Showing loading state");
    return (
      <Stack gap={2} h="100%" justify="center" align="center">
        <Text>{LOADING_TEXT}</Text>
      </Stack>
    );
  }
  console.log("💬 ChatSession: Rendering main chat interface");
  return (
    <ClientOnly fallback={LOADING_TEXT}>
      <ErrorBoundary>
        <Stack h="100vh" mih={0} p={0} gap={2}>
          <HeaderBar account={<AccountControl />} />
          <ChatBody />
          <ChatInput />
          <ExportDialog />
        </Stack>
      </ErrorBoundary>
    </ClientOnly>
  );
}
