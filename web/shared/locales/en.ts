// The English table: complete, and the base every other language is merged over.
import { loadClientConfig } from "../config/client-config";

// Links use "/#/<route>" so the Markdown view opens them in the same window.
const isApp = loadClientConfig().isApp;

const count = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

export const en = {
  WIP: "Coming Soon...",
  Error: {
    Unauthorized: isApp
      ? "Invalid API Key, please check it in [Settings](/#/settings) page."
      : "Please [Sign In](/#/auth)",
  },
  Auth: {
    Title: "Sign In",
    Tips: "Please sign in with your account",
    SubTips: "Or enter your AI Service API Key",
    Input: "email",
    Confirm: "Confirm",
    Logout: "Logout",
  },
  Command: {
    Button: "Commands",
  },
  ChatItem: {
    ChatItemCount: (count: number) => `${count} messages`,
  },
  Chat: {
    Title: "Chat Page",
    List: "History",
    MessageCount: (n: number) => `${n} message${n > 1 ? "s" : ""}`,
    EditMessage: {
      Title: "Edit All Messages",
      Topic: {
        Title: "Topic",
        SubTitle: "Change the current topic",
      },
    },
    Actions: {
      ChatList: "Go To Chat List",
      CompressedHistory: "Compressed History Memory Prompt",
      Export: "Export All Messages as Markdown",
      Copy: "Copy",
      Stop: "Stop",
      Retry: "Retry",
      Pin: "Pin",
      PinToastContent: "Pinned 1 messages to contextual prompts",
      PinToastAction: "View",
      Delete: "Delete",
      Edit: "Edit",
    },
    Commands: {
      new: "Start a new chat",
      next: "Next Chat",
      prev: "Previous Chat",
      clear: "Clear Context",
      del: "Delete Chat",
      delAll: "Delete All Chats",
    },
    InputActions: {
      Stop: "Stop",
      ToBottom: "To bottom",
      Theme: {
        auto: "Auto",
        light: "Light Theme",
        dark: "Dark Theme",
      },
      Prompt: "Prompts",
      Modes: "Modes",
      ClearInput: "Clear Input",
      ClearContext: "Clear Context",
      Settings: "Settings",
    },
    Rename: "Rename Chat",
    Typing: "Typing…",
    Input: (submitKey: string) => `${submitKey} to send${submitKey === "Enter" ? ", Shift + Enter to wrap" : ""}`,
    Send: "Send",
    Config: {
      Reset: "Reset to Default",
      SaveAs: "Save as Mode",
    },
    IsContext: "Included in context",
    IsModeContext: "Mode context",
  },
  Export: {
    Title: "Export Messages",
    Copy: "Copy",
    Download: "Download",
    CardScaled: (percent: number) =>
      `The card is too tall for one image: it will be saved at ${percent}% of its size and may be hard to read. Choose fewer messages to keep it at full size. Save it anyway?`,
    UserMessage: "User",
    SystemMessage: "AI",
    Share: "ShareGPT",
    Format: {
      Title: "Export Format",
      SubTitle: "Markdown or PNG Image",
    },
    IncludeContext: {
      Title: "Including Context",
      SubTitle: "Export context prompts in mode or not",
    },
    Steps: {
      Select: "Select",
      Preview: "Preview",
    },
    Image: {
      Toast: "Capturing Image...",
      Modal: "Long press or right click to save image",
    },
  },
  Select: {
    Search: "Search",
    All: "Select All",
    Latest: "Select Latest",
    Clear: "Clear",
  },
  Memory: {
    Title: "Memory Prompt",
    EmptyContent: "Nothing yet.",
    Send: "Send Memory",
    Copy: "Copy Memory",
    Reset: "Reset Session",
    ResetConfirm:
      "Resetting will clear the current conversation history and historical memory. Are you sure you want to reset?",
  },
  Home: {
    NewChat: "New Chat",
    DeleteChat: "Confirm to delete the selected conversation?",
    DeleteToast: "Chat Deleted",
    Revert: "Revert",
  },
  Settings: {
    Title: "Settings",
    SubTitle: "All Settings",
    Danger: {
      Reset: {
        Title: "Reset All Settings",
        SubTitle: "Reset all setting items to default",
        Action: "Reset",
        Confirm: "Confirm to reset all settings to default?",
      },
      Clear: {
        Title: "Clear All Data",
        SubTitle: "Clear all messages and settings",
        Action: "Clear",
        Confirm: "Confirm to clear all messages and settings?",
      },
    },
    Lang: {
      Name: "Language",
      All: "All Languages",
    },
    Avatar: "Avatar",
    FontSize: {
      Title: "Font Size",
      SubTitle: "Adjust font size of chat content",
    },
    InjectSystemPrompts: {
      Title: "Inject System Prompts",
      SubTitle: "Inject a global system prompt for every request",
    },
    InputMode: {
      Title: "Input Mode",
      SubTitle: "Newest message will be filled to this mode",
    },
    Update: {
      Version: (version: string) => `Version: ${version}`,
      IsLatest: "Latest version",
      CheckUpdate: "Check Update",
      IsChecking: "Checking update...",
      FoundUpdate: (version: string) => `Found new version: ${version}`,
      GoToUpdate: "Update",
    },
    SendKey: "Send Key",
    Theme: "Theme",
    TightBorder: "Tight Border",
    SendPreviewBubble: {
      Title: "Send Preview Bubble",
      SubTitle: "Preview markdown in bubble",
    },
    AutoGenerateTitle: {
      Title: "Auto Generate Title",
      SubTitle: "Generate a suitable title based on the conversation content",
    },
    Mode: {
      Splash: {
        Title: "Mode Splash Screen",
        SubTitle: "Show a mode splash screen before starting new chat",
      },
      Builtin: {
        Title: "Hide Builtin Modes",
        SubTitle: "Hide builtin modes in mode list",
      },
    },
    Prompt: {
      Disable: {
        Title: "Disable auto-completion",
        SubTitle: "Input / to trigger auto-completion",
      },
      List: "Prompt List",
      ListCount: (builtIn: number, user: number) => `${builtIn} built-in, ${user} user-defined`,
      Edit: "Edit",
      Modal: {
        Title: "Prompt List",
        Add: "Add One",
        Search: "Search Prompts",
      },
      EditModal: {
        Title: "Edit Prompt",
      },
    },
    HistoryCount: {
      Title: "Attached Messages Count",
      SubTitle: "Number of sent messages attached per request",
    },
    CompressThreshold: {
      Title: "History Compression Threshold",
      SubTitle: "Will compress if uncompressed messages length exceeds the value",
    },
    Token: {
      Title: "API Key",
      SubTitle: "Use your own API key for enhanced access",
      Placeholder: "AI Service API Key",
    },
    Usage: {
      Title: "Account Balance",
      SubTitle: (used: number | string, subscription: number | string) =>
        `Used this month $${used}, subscription $${subscription}`,
      IsChecking: "Checking...",
      Check: "Check",
      NoAccess: "Enter API Key to check balance",
    },
    Endpoint: {
      Title: "Endpoint",
      SubTitle: "Custom endpoint must start with http(s)://",
    },
    CustomModel: {
      Title: "Custom Models",
      SubTitle: "Add extra model options, separate by comma",
    },
    Model: "Model",
    Temperature: {
      Title: "Temperature",
      SubTitle: "A larger value makes the more random output",
    },
    TopP: {
      Title: "Top P",
      SubTitle: "Do not alter this value together with temperature",
    },
    MaxTokens: {
      Title: "Max Tokens",
      SubTitle: "Maximum length of input tokens and generated tokens",
    },
    PresencePenalty: {
      Title: "Presence Penalty",
      SubTitle: "A larger value increases the likelihood to talk about new topics",
    },
    FrequencyPenalty: {
      Title: "Frequency Penalty",
      SubTitle: "A larger value decreasing the likelihood to repeat the same line",
    },
  },
  Store: {
    DefaultTopic: "New Conversation",
    BotHello: "Hi! How can I help you?",
    Error: "Something went wrong, please try again later.",
    Prompt: {
      History: (memory: string) => `This is a summary of the chat history as a recap: ${memory}`,
      Topic:
        "Please generate a four to five word title summarizing our conversation without any lead-in, punctuation, quotation marks, periods, symbols, or additional text. Remove enclosing quotation marks.",
      Summarize: "Summarize the discussion briefly in 200 words or less to use as a prompt for future context.",
    },
  },
  Copy: {
    Success: "Copied to clipboard",
    Failed: "Copy failed, please grant permission to access clipboard",
  },
  Download: {
    Success: "Content downloaded to your directory.",
    Failed: "Download failed.",
  },
  Context: {
    Toast: (n: number) => `With ${n} contextual prompts`,
    Edit: "Current Chat Settings",
    Add: "Add a Prompt",
    Clear: "Context Cleared",
    Revert: "Revert",
  },
  Plugin: {
    Name: "Plugin",
  },
  FineTuned: {
    Sysmessage: "You are an assistant that",
  },
  Mode: {
    Name: "Mode",
    Page: {
      Title: "Modes",
      SubTitle: (n: number) => `${n} modes`,
      Search: "Search Modes",
      Create: "New mode",
    },
    Item: {
      Info: (n: number) => `${n} prompts`,
      Chat: "Chat",
      View: "View",
      Edit: "Edit",
      Delete: "Delete",
      DeleteConfirm: "Confirm to delete?",
    },
    EditModal: {
      Title: (readOnly: boolean) => `Edit Mode ${readOnly ? "(readonly)" : ""}`,
      Download: "Download",
      Clone: "Clone",
    },
    Config: {
      Avatar: "Bot Avatar",
      Name: "Bot Name",
      NameLimit: (max: number) => `At most ${max} characters`,
      HideContext: {
        Title: "Hide Context Prompts",
        SubTitle: "Do not show in-context prompts in chat",
      },
      Share: {
        Title: "Share This Mode",
        SubTitle: "Generate a link to this mode",
        Action: "Copy Link",
      },
    },
  },
  NewChat: {
    Return: "Return",
    Skip: "Just Start",
    Title: "Pick a Mode",
    SubTitle: "Chat with the Soul behind the Mode",
    More: "Find More",
    NotShow: "Never Show Again",
    ConfirmNoShow: "Confirm to disable？You can enable it in settings later.",
  },
  UI: {
    Confirm: "Confirm",
    Cancel: "Cancel",
    Close: "Close",
    Create: "Create",
    Edit: "Edit",
    Export: "Export",
    Import: "Import",
    Config: "Config",
  },
  Exporter: {
    Model: "Model",
    Messages: "Messages",
    Topic: "Topic",
    Time: "Time",
  },
  URLCommand: {
    Settings: "Detected settings from url, confirm to apply?",
  },
  Storage: {
    Unsaved: {
      Title: "Recent changes are not being saved",
      Body: "The storage of this app is full: changes stay only in this window and are lost when it closes. Export your conversations, or delete old ones to make room.",
      Export: "Export conversations, modes and prompts",
      DeleteOldest: "Delete oldest conversation",
      DeleteOldestConfirm: (topic: string) => `Delete the oldest conversation, "${topic}"?`,
      Retry: "Try again",
    },
    Refused: {
      Title: "Nothing is being kept",
      Body: "This browser refuses the app its storage (site data may be blocked): conversations, settings and the sign-in stay only in this window and are gone when it closes. Export what you want to keep.",
    },
    Unreadable: {
      Title: "Your saved conversations could not be read",
      Body: "They may be damaged, or written by another version of the app. They stay stored as they are, and nothing new is saved over them until you choose: export the stored text, then start saving again (the text is kept aside as well).",
      Export: "Export stored text",
      StartSaving: "Set it aside and start saving",
    },
    ClearedElsewhere: {
      Title: "All data was cleared in another window",
      Body: "Conversations, settings and the sign-in were cleared in another window or tab of this app. Nothing more is saved from this window; it starts again from the cleared storage when you choose.",
      Restart: "Start again",
    },
  },
  Labels: {
    SessionMenu: "Session menu",
    Account: "Account",
    CopyCode: "Copy code",
    DrawDiagram: "Draw diagram",
    ShowMore: (left: string) => `Show more (${left} characters left)`,
  },
  Notices: {
    SignOutUntold:
      "Signed out on this device, but the server could not be told: the sign-in stays valid there until it expires.",
    ChunkFailed: "This part of the app could not be loaded. Check the connection and try again.",
    SignInUnanswered: (seconds: string) => `The sign-in service did not answer within ${seconds} s`,
    LocalModeUnavailable: (name: string) =>
      `"${name}" answers on this device, and it cannot be started again here. Your text was not sent anywhere and stays in the input. Choose the tool or mode again from the command palette (Ctrl+K) to go on.`,
    ModeImport: {
      TooLarge: "The file is too large to be a modes file.",
      NotJson: "The file is not a JSON file.",
      NoModes: "The file holds no modes.",
      Imported: (added: number, skipped: number) =>
        `Imported ${count(added, "mode", "modes")}${skipped ? `; skipped ${count(skipped, "entry", "entries")}.` : "."}`,
      NotKept: (n: number) =>
        `${count(n, "mode was", "modes were")} imported but could not be kept: the storage is full. ${n === 1 ? "It is" : "They are"} lost when this window closes.`,
      Unreadable: "The file could not be read.",
    },
  },
};
