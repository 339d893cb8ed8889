import type { PartialLocaleTable } from "./locale-table";

export const jp: PartialLocaleTable = {
  WIP: "近日公開...",
  Error: {
    Unauthorized: "[サインイン](/#/auth)してください",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count} 件のメッセージ`,
  },
  Chat: {
    MessageCount: (n) => `${n} 件のメッセージ`,
    Actions: {
      ChatList: "チャット一覧へ",
      CompressedHistory: "圧縮された履歴メモリ",
      Export: "すべてのメッセージを Markdown でエクスポート",
      Copy: "コピー",
      Stop: "停止",
      Retry: "再試行",
      Pin: "ピン留め",
      PinToastContent: "1 件のメッセージを文脈プロンプトにピン留めしました",
      PinToastAction: "表示",
      Delete: "削除",
      Edit: "編集",
    },
    Rename: "チャット名を変更",
    Typing: "入力中…",
    Input: (submitKey) => `${submitKey} で送信${submitKey === "Enter" ? "、Shift + Enter で改行" : ""}`,
    Send: "送信",
    Config: {
      Reset: "デフォルトに戻す",
      SaveAs: "モードとして保存",
    },
  },
  Export: {
    Title: "メッセージをエクスポート",
    Copy: "コピー",
    Download: "ダウンロード",
    CardScaled: (percent) =>
      `カードが長すぎて1枚の画像に収まりません。${percent}% に縮小して保存され、文字が読みにくくなる可能性があります。元のサイズのままにするには、メッセージを減らしてください。このまま保存しますか？`,
    UserMessage: "ユーザー",
    SystemMessage: "AI",
  },
  Memory: {
    Title: "メモリプロンプト",
    EmptyContent: "まだ何もありません。",
    Send: "メモリを送信",
    Copy: "メモリをコピー",
    Reset: "セッションをリセット",
    ResetConfirm: "リセットすると現在の会話履歴と蓄積されたメモリが消去されます。本当にリセットしますか？",
  },
  Home: {
    NewChat: "新しいチャット",
    DeleteChat: "選択した会話を削除しますか？",
    DeleteToast: "チャットを削除しました",
    Revert: "元に戻す",
  },
  Settings: {
    Title: "設定",
    SubTitle: "すべての設定",
    Danger: {
      Reset: {
        Title: "すべての設定をリセット",
        SubTitle: "すべての設定項目をデフォルトに戻します",
        Action: "リセット",
        Confirm: "すべての設定をデフォルトに戻しますか？",
      },
      Clear: {
        Title: "すべてのデータを消去",
        SubTitle: "すべてのメッセージと設定を消去します",
        Action: "消去",
        Confirm: "すべてのメッセージと設定を消去しますか？",
      },
    },
    Lang: {
      Name: "言語",
      All: "すべての言語",
    },
    Avatar: "アバター",
    FontSize: {
      Title: "文字サイズ",
      SubTitle: "チャット内容の文字サイズを調整します",
    },
    InjectSystemPrompts: {
      Title: "システムプロンプトを挿入",
      SubTitle: "すべてのリクエストに共通のシステムプロンプトを挿入します",
    },
    InputMode: {
      Title: "入力モード",
      SubTitle: "最新のメッセージがこのモードに入力されます",
    },
    Update: {
      Version: (version) => `バージョン：${version}`,
      IsLatest: "最新バージョンです",
      CheckUpdate: "アップデートを確認",
      IsChecking: "アップデートを確認中...",
      FoundUpdate: (version) => `新しいバージョンがあります：${version}`,
      GoToUpdate: "アップデート",
    },
    SendKey: "送信キー",
    Theme: "テーマ",
    TightBorder: "狭い枠線",
    SendPreviewBubble: {
      Title: "プレビュー吹き出し",
      SubTitle: "吹き出しで Markdown をプレビューします",
    },
    Mode: {
      Splash: {
        Title: "モードのスプラッシュ画面",
        SubTitle: "新しいチャットを始める前にモード選択画面を表示します",
      },
    },
    Prompt: {
      Disable: {
        Title: "自動補完を無効にする",
        SubTitle: "/ を入力すると自動補完が始まります",
      },
      List: "プロンプト一覧",
      ListCount: (builtIn, user) => `組み込み ${builtIn} 件、ユーザー定義 ${user} 件`,
      Edit: "編集",
      Modal: {
        Title: "プロンプト一覧",
        Add: "追加",
        Search: "プロンプトを検索",
      },
      EditModal: {
        Title: "プロンプトを編集",
      },
    },
    HistoryCount: {
      Title: "添付するメッセージ数",
      SubTitle: "リクエストごとに添付する送信済みメッセージの数",
    },
    CompressThreshold: {
      Title: "履歴圧縮のしきい値",
      SubTitle: "未圧縮のメッセージがこの長さを超えると圧縮します",
    },
    Token: {
      Title: "API キー",
      SubTitle: "自分の API キーを使うとより多く利用できます",
      Placeholder: "AI サービスの API キー",
    },
    Usage: {
      Title: "アカウント残高",
      SubTitle: (used, subscription) => `今月の使用額 $${used}、サブスクリプション $${subscription}`,
      IsChecking: "確認中...",
      Check: "確認",
      NoAccess: "残高を確認するには API キーを入力してください",
    },
    Model: "モデル",
    Temperature: {
      Title: "ランダム性 (temperature)",
      SubTitle: "値が大きいほど出力がランダムになります",
    },
    MaxTokens: {
      Title: "最大トークン数",
      SubTitle: "入力トークンと生成トークンを合わせた最大の長さ",
    },
    PresencePenalty: {
      Title: "存在ペナルティ",
      SubTitle: "値が大きいほど新しい話題に触れやすくなります",
    },
    FrequencyPenalty: {
      Title: "頻度ペナルティ",
      SubTitle: "値が大きいほど同じ内容を繰り返しにくくなります",
    },
  },
  Store: {
    DefaultTopic: "新しい会話",
    BotHello: "こんにちは！何かお手伝いできることはありますか？",
    Error: "問題が発生しました。しばらくしてからもう一度お試しください。",
    Prompt: {
      History: (memory) => `これまでの会話の要約です：${memory}`,
      Topic:
        "前置き、句読点、引用符、句点、記号、その他の文字を付けずに、この会話を要約する四〜五語のタイトルを作ってください。タイトルを囲む引用符も外してください。",
      Summarize: "今後の文脈として使えるよう、これまでの議論を 200 字以内で簡潔に要約してください。",
    },
  },
  Copy: {
    Success: "クリップボードにコピーしました",
    Failed: "コピーできませんでした。クリップボードへのアクセスを許可してください",
  },
  Context: {
    Toast: (n) => `文脈プロンプト ${n} 件`,
    Edit: "現在のチャット設定",
    Add: "プロンプトを追加",
  },
  Plugin: {
    Name: "プラグイン",
  },
  FineTuned: {
    Sysmessage: "あなたは次のことをするアシスタントです：",
  },
  Mode: {
    Name: "モード",
    Page: {
      Title: "モード",
      SubTitle: (n) => `${n} 個のモード`,
      Search: "モードを検索",
      Create: "新しいモード",
    },
    Item: {
      Info: (n) => `${n} 件のプロンプト`,
      Chat: "チャット",
      View: "表示",
      Edit: "編集",
      Delete: "削除",
      DeleteConfirm: "削除しますか？",
    },
    EditModal: {
      Title: (readOnly) => `モードを編集 ${readOnly ? "（読み取り専用）" : ""}`,
      Download: "ダウンロード",
      Clone: "複製",
    },
    Config: {
      NameLimit: (max) => `${max} 文字まで`,
      Avatar: "ボットのアバター",
      Name: "ボットの名前",
      HideContext: {
        Title: "文脈プロンプトを隠す",
        SubTitle: "チャットに文脈プロンプトを表示しません",
      },
    },
  },
  NewChat: {
    Return: "戻る",
    Skip: "すぐに始める",
    Title: "モードを選ぶ",
    SubTitle: "モードの奥にある魂と話しましょう",
    More: "もっと見る",
    NotShow: "今後表示しない",
    ConfirmNoShow: "無効にしますか？あとで設定から有効にできます。",
  },
  UI: {
    Confirm: "確認",
    Cancel: "キャンセル",
    Close: "閉じる",
    Create: "作成",
    Edit: "編集",
  },
  Exporter: {
    Model: "モデル",
    Messages: "メッセージ",
    Topic: "トピック",
    Time: "時間",
  },
  Storage: {
    Unsaved: {
      Title: "最近の変更が保存されていません",
      Body: "このアプリの保存領域がいっぱいです。変更はこのウィンドウにだけ残り、閉じると失われます。会話をエクスポートするか、古い会話を削除して空きを作ってください。",
      Export: "会話・モード・プロンプトをエクスポート",
      DeleteOldest: "最も古い会話を削除",
      DeleteOldestConfirm: (topic: string) => `最も古い会話「${topic}」を削除しますか？`,
      Retry: "再試行",
    },
    Refused: {
      Title: "何も保存されていません",
      Body: "このブラウザーはアプリにストレージを使わせていません（サイトデータがブロックされている可能性があります）。会話、設定、サインインはこのウィンドウの中にだけ残り、閉じると失われます。残したいものをエクスポートしてください。",
    },
    Unreadable: {
      Title: "保存された会話を読み込めませんでした",
      Body: "破損しているか、別のバージョンのアプリで書かれた可能性があります。会話は保存されたままの状態で残り、あなたが選ぶまで新しい内容で上書きされることはありません。保存されたテキストをエクスポートしてから、保存を再開してください（テキストは別の場所にも残されます）。",
      Export: "保存されたテキストをエクスポート",
      StartSaving: "別に残して保存を再開",
    },
    ClearedElsewhere: {
      Title: "別のウィンドウですべてのデータが消去されました",
      Body: "このアプリの別のウィンドウまたはタブで、会話、設定、サインインが消去されました。このウィンドウからはもう何も保存されません。選ぶと、消去されたストレージからやり直します。",
      Restart: "やり直す",
    },
  },
  Labels: {
    SessionMenu: "会話メニュー",
    Account: "アカウント",
    CopyCode: "コードをコピー",
    DrawDiagram: "図を描画",
    ShowMore: (left: string) => `さらに表示（残りの文字数：${left}）`,
  },
  Notices: {
    SignOutUntold:
      "このデバイスではサインアウトしましたが、サーバーに通知できませんでした。サインインは有効期限までサーバー上で有効なままです。",
    ChunkFailed: "アプリのこの部分を読み込めませんでした。接続を確認して、もう一度お試しください。",
    SignInUnanswered: (seconds: string) => `サインインサービスが ${seconds} 秒以内に応答しませんでした`,
    LocalModeUnavailable: (name: string) =>
      `「${name}」はこのデバイス上で応答するため、ここでは再び起動できません。テキストはどこにも送信されず、入力欄に残っています。続けるには、コマンドパレット（Ctrl+K）からツールまたはモードを選び直してください。`,
    ModeImport: {
      TooLarge: "ファイルが大きすぎるため、モードファイルではありません。",
      NotJson: "このファイルは JSON ファイルではありません。",
      NoModes: "このファイルにはモードがありません。",
      Imported: (added: number, skipped: number) =>
        skipped
          ? `${added} 件のモードを読み込みました。${skipped} 件の項目はスキップしました。`
          : `${added} 件のモードを読み込みました。`,
      NotKept: (n: number) =>
        `${n} 件のモードを読み込みましたが、保存領域がいっぱいのため保存できません。このウィンドウを閉じると失われます。`,
      Unreadable: "ファイルを読み込めませんでした。",
    },
  },
};
