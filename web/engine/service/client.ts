// The page's one client of the outside services, made when the module loads.
import { createAIServiceClient, type AIServiceClient } from "./ai-client";
import { shareMessages, type ShareableMessage } from "./share";

export interface ServiceClient {
  llm: AIServiceClient;
  share: (messages: ReadonlyArray<ShareableMessage>, avatarUrl?: string | null) => Promise<string | undefined>;
}

export const serviceClient: ServiceClient = {
  llm: createAIServiceClient(),
  share: (messages, avatarUrl = null) => shareMessages(messages, avatarUrl),
};
