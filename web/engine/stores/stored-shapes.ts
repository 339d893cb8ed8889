// What the small stored documents must hold for the page to read them; see ../stored/repair.ts.
import { anything, bool, listOf, nullOr, num, oneOf, recordOf, text, within, type Shape } from "../stored/repair";
import { FontSizeRange, SendKey, Theme } from "../records";

export const modelSettings = recordOf({
  historyMessageCount: num,
  sendMemory: bool,
  max_tokens: num,
  model: text,
  temperature: num,
  top_p: num,
  presence_penalty: num,
  frequency_penalty: num,
  // An emptied threshold field is stored as no number, which JSON writes as null.
  compressMessageLengthThreshold: nullOr(num),
});

export const appConfigShape: Shape = {
  lastUpdate: num,
  inputHandler: anything,
  submitKey: oneOf(Object.values(SendKey)),
  avatar: nullOr(text),
  // The slider's range: a size from elsewhere (an older version, a hand edit) is brought into it.
  fontSize: within(FontSizeRange.min, FontSizeRange.max, true),
  theme: oneOf(Object.values(Theme)),
  tightBorder: bool,
  sendPreviewBubble: bool,
  enableAutoGenerateTitle: bool,
  sidebarWidth: num,
  disablePromptHint: bool,
  showAvatar: bool,
  hideBuiltinModes: bool,
  customModels: text,
  models: listOf(recordOf({ name: text, available: bool }, ["name"])),
  AIModelSettings: modelSettings,
  lastUpdateTime: num,
};

export const accessControlShape: Shape = { APIToken: text, aiServiceUrl: text, lastUpdateTime: num };

export const usageShape: Shape = { used: num, subscription: num, lastUpdateUsage: num, lastUpdateTime: num };
