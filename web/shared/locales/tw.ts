import type { PartialLocaleTable } from "./locale-table";

export const tw: PartialLocaleTable = {
  WIP: "即將推出……",
  Error: {
    Unauthorized: "請先[登入](/#/auth)",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count} 則訊息`,
  },
  Chat: {
    MessageCount: (n) => `${n} 則訊息`,
    Actions: {
      ChatList: "返回對話列表",
      CompressedHistory: "壓縮後的歷史記憶",
      Export: "將全部訊息匯出為 Markdown",
      Copy: "複製",
      Stop: "停止",
      Retry: "重試",
      Delete: "刪除",
    },
    Rename: "重新命名對話",
    Typing: "正在輸入…",
    Input: (submitKey) => `${submitKey} 送出${submitKey === "Enter" ? "，Shift + Enter 換行" : ""}`,
    Send: "送出",
    Config: {
      Reset: "恢復預設",
      SaveAs: "另存為模式",
    },
  },
  Export: {
    Title: "匯出訊息",
    Copy: "複製",
    Download: "下載",
    CardScaled: (percent) =>
      `卡片過長，無法以原尺寸存成一張圖片：將縮小到 ${percent}% 儲存，文字可能難以辨認。選擇較少的訊息可保持原尺寸。仍要儲存嗎？`,
    UserMessage: "使用者",
    SystemMessage: "AI",
  },
  Memory: {
    Title: "記憶提示",
    EmptyContent: "尚無內容。",
    Send: "傳送記憶",
    Copy: "複製記憶",
    Reset: "重設對話",
    ResetConfirm: "重設後將清除目前的對話紀錄與歷史記憶，確定要重設嗎？",
  },
  Home: {
    NewChat: "新對話",
    DeleteChat: "確定要刪除選取的對話嗎？",
    DeleteToast: "對話已刪除",
    Revert: "復原",
  },
  Settings: {
    Title: "設定",
    SubTitle: "所有設定",
    Lang: {
      Name: "語言",
      All: "所有語言",
    },
    Avatar: "大頭貼",
    FontSize: {
      Title: "字型大小",
      SubTitle: "調整對話內容的字型大小",
    },
    InjectSystemPrompts: {
      Title: "注入系統提示",
      SubTitle: "每次請求都附上一則全域系統提示",
    },
    Update: {
      Version: (version) => `目前版本：${version}`,
      IsLatest: "已是最新版本",
      CheckUpdate: "檢查更新",
      IsChecking: "正在檢查更新……",
      FoundUpdate: (version) => `發現新版本：${version}`,
      GoToUpdate: "前往更新",
    },
    SendKey: "送出鍵",
    Theme: "主題",
    TightBorder: "緊湊邊框",
    SendPreviewBubble: {
      Title: "預覽泡泡",
      SubTitle: "在泡泡中預覽 Markdown 內容",
    },
    Mode: {
      Splash: {
        Title: "模式啟動頁",
        SubTitle: "開始新對話前顯示模式啟動頁",
      },
    },
    Prompt: {
      Disable: {
        Title: "停用自動補全",
        SubTitle: "輸入 / 即可觸發自動補全",
      },
      List: "提示列表",
      ListCount: (builtIn, user) => `內建 ${builtIn} 則，使用者自訂 ${user} 則`,
      Edit: "編輯",
      Modal: {
        Title: "提示列表",
        Add: "新增一則",
        Search: "搜尋提示",
      },
      EditModal: {
        Title: "編輯提示",
      },
    },
    HistoryCount: {
      Title: "附帶歷史訊息數",
      SubTitle: "每次請求附帶的已傳送訊息數",
    },
    CompressThreshold: {
      Title: "歷史訊息壓縮門檻",
      SubTitle: "未壓縮的歷史訊息超過此長度時進行壓縮",
    },
    Token: {
      Title: "API Key",
      SubTitle: "使用你自己的 API Key 取得更多存取權限",
      Placeholder: "AI 服務 API Key",
    },
    Usage: {
      Title: "帳戶餘額",
      SubTitle: (used, subscription) => `本月已使用 $${used}，訂閱額度 $${subscription}`,
      IsChecking: "查詢中……",
      Check: "查詢",
      NoAccess: "輸入 API Key 後即可查詢餘額",
    },
    Model: "模型",
    Temperature: {
      Title: "隨機性 (temperature)",
      SubTitle: "數值越大，回覆越隨機",
    },
    MaxTokens: {
      Title: "單次回覆上限 (max_tokens)",
      SubTitle: "輸入 token 與生成 token 的最大總長度",
    },
    PresencePenalty: {
      Title: "話題新穎度 (presence_penalty)",
      SubTitle: "數值越大，越可能談到新的話題",
    },
    FrequencyPenalty: {
      Title: "頻率懲罰 (frequency_penalty)",
      SubTitle: "數值越大，越不容易重複同樣的內容",
    },
  },
  Store: {
    DefaultTopic: "新的對話",
    BotHello: "你好！有什麼可以幫你的嗎？",
    Error: "發生錯誤，請稍後再試。",
    Prompt: {
      History: (memory) => `以下是先前對話紀錄的摘要，作為回顧：${memory}`,
      Topic:
        "請用四到五個字產生一個概括我們對話的標題，不要任何開場白、標點、引號、句號、符號或其他多餘文字，並去掉外層的引號。",
      Summarize: "請簡短總結以上討論，不超過 200 字，作為後續對話的上下文提示。",
    },
  },
  Copy: {
    Success: "已複製到剪貼簿",
    Failed: "複製失敗，請授予存取剪貼簿的權限",
  },
  Context: {
    Toast: (n) => `包含 ${n} 則預設提示`,
    Edit: "目前對話設定",
    Add: "新增一則提示",
  },
  Plugin: {
    Name: "外掛",
  },
  FineTuned: {
    Sysmessage: "你是一個助理，你的任務是",
  },
  Mode: {
    Name: "模式",
    Page: {
      Title: "模式",
      SubTitle: (n) => `${n} 個模式`,
      Search: "搜尋模式",
      Create: "新增模式",
    },
    Item: {
      Info: (n) => `包含 ${n} 則提示`,
      Chat: "對話",
      View: "檢視",
      Edit: "編輯",
      Delete: "刪除",
      DeleteConfirm: "確定要刪除嗎？",
    },
    EditModal: {
      Title: (readOnly) => `編輯模式 ${readOnly ? "（唯讀）" : ""}`,
      Download: "下載",
      Clone: "複製一份",
    },
    Config: {
      NameLimit: (max) => `最多 ${max} 個字元`,
      Avatar: "角色大頭貼",
      Name: "角色名稱",
    },
  },
  NewChat: {
    Return: "返回",
    Skip: "直接開始",
    Title: "挑選一個模式",
    SubTitle: "與模式背後的靈魂對話",
    More: "探索更多",
    NotShow: "不再顯示",
    ConfirmNoShow: "確定停用嗎？之後可以在設定中重新啟用。",
  },
  UI: {
    Confirm: "確認",
    Cancel: "取消",
    Close: "關閉",
    Create: "新增",
    Edit: "編輯",
  },
  Exporter: {
    Model: "模型",
    Messages: "訊息",
    Topic: "主題",
    Time: "時間",
  },
  Storage: {
    Unsaved: {
      Title: "最近的變更尚未儲存",
      Body: "本應用程式的儲存空間已滿：變更只保留在目前的視窗中，關閉後就會遺失。請匯出對話，或刪除舊對話以騰出空間。",
      Export: "匯出對話、模式和提示",
      DeleteOldest: "刪除最舊的對話",
      DeleteOldestConfirm: (topic: string) => `要刪除最舊的對話「${topic}」嗎？`,
      Retry: "再試一次",
    },
    Refused: {
      Title: "沒有任何內容會被保存",
      Body: "瀏覽器拒絕本應用程式使用儲存空間（可能封鎖了網站資料）：對話、設定和登入只保留在目前的視窗中，關閉後就會消失。請匯出想保留的內容。",
    },
    Unreadable: {
      Title: "無法讀取已儲存的對話",
      Body: "它們可能已損壞，或是由其他版本的應用程式寫入。它們會按原樣保留，在你做出選擇前，不會有新的內容儲存覆蓋它們：請先匯出儲存的文字，再重新開始儲存（該文字也會另外保留）。",
      Export: "匯出儲存的文字",
      StartSaving: "另存原文並開始儲存",
    },
    ClearedElsewhere: {
      Title: "所有資料已在另一個視窗中清除",
      Body: "此應用程式的另一個視窗或分頁已清除對話、設定和登入資訊。此視窗不會再儲存任何內容；在你選擇時，它將從已清除的儲存空間重新開始。",
      Restart: "重新開始",
    },
  },
  Labels: {
    SessionMenu: "對話選單",
    Account: "帳戶",
    CopyCode: "複製程式碼",
    DrawDiagram: "繪製圖表",
    ShowMore: (left: string) => `顯示更多（剩餘字元：${left}）`,
  },
  Notices: {
    SignOutUntold: "已在此裝置上登出，但無法通知伺服器：該登入在伺服器上仍然有效，直到過期。",
    ChunkFailed: "應用程式的這一部分無法載入。請檢查網路連線後再試一次。",
    SignInUnanswered: (seconds: string) => `登入服務在 ${seconds} 秒內沒有回應`,
    LocalModeUnavailable: (name: string) =>
      `「${name}」在本裝置上作答，這裡無法再次啟動。你的文字沒有傳送到任何地方，仍留在輸入框中。請從命令面板（Ctrl+K）重新選擇該工具或模式以繼續。`,
    ModeImport: {
      TooLarge: "檔案太大，不可能是模式檔案。",
      NotJson: "此檔案不是 JSON 檔案。",
      NoModes: "此檔案中沒有模式。",
      Imported: (added: number, skipped: number) =>
        skipped ? `已匯入 ${added} 個模式；略過 ${skipped} 項。` : `已匯入 ${added} 個模式。`,
      NotKept: (n: number) => `已匯入 ${n} 個模式，但儲存空間已滿，無法保留：關閉此視窗後就會遺失。`,
      Unreadable: "無法讀取此檔案。",
    },
  },
};
