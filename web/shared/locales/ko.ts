import type { PartialLocaleTable } from "./locale-table";

export const ko: PartialLocaleTable = {
  WIP: "곧 제공됩니다...",
  Error: {
    Unauthorized: "먼저 [로그인](/#/auth)해 주세요",
  },
  ChatItem: {
    ChatItemCount: (count) => `메시지 ${count}개`,
  },
  Chat: {
    MessageCount: (n) => `메시지 ${n}개`,
    Actions: {
      ChatList: "채팅 목록으로 이동",
      CompressedHistory: "압축된 대화 기록 메모리 프롬프트",
      Export: "모든 메시지를 Markdown으로 내보내기",
      Copy: "복사",
      Stop: "중지",
      Retry: "다시 시도",
      Delete: "삭제",
    },
    Rename: "채팅 이름 바꾸기",
    Typing: "입력 중…",
    Input: (submitKey) => `${submitKey}(으)로 보내기${submitKey === "Enter" ? ", Shift + Enter로 줄바꿈" : ""}`,
    Send: "보내기",
    Config: {
      Reset: "기본값으로 초기화",
      SaveAs: "모드로 저장",
    },
  },
  Export: {
    Title: "메시지 내보내기",
    Copy: "복사",
    Download: "다운로드",
    CardScaled: (percent) =>
      `카드가 너무 길어 한 장의 이미지에 담을 수 없습니다. 크기의 ${percent}%로 축소되어 저장되며 글자를 읽기 어려울 수 있습니다. 원래 크기를 유지하려면 메시지를 더 적게 선택하세요. 그래도 저장할까요?`,
    UserMessage: "사용자",
    SystemMessage: "AI",
  },
  Memory: {
    Title: "메모리 프롬프트",
    EmptyContent: "아직 내용이 없습니다.",
    Send: "메모리 보내기",
    Copy: "메모리 복사",
    Reset: "세션 초기화",
    ResetConfirm: "초기화하면 현재 대화 기록과 기억된 내용이 모두 지워집니다. 정말 초기화하시겠습니까?",
  },
  Home: {
    NewChat: "새 채팅",
    DeleteChat: "선택한 대화를 삭제하시겠습니까?",
    DeleteToast: "채팅이 삭제되었습니다",
    Revert: "되돌리기",
  },
  Settings: {
    Title: "설정",
    SubTitle: "모든 설정",
    Lang: {
      Name: "언어",
      All: "모든 언어",
    },
    Avatar: "아바타",
    FontSize: {
      Title: "글꼴 크기",
      SubTitle: "채팅 내용의 글꼴 크기를 조절합니다",
    },
    InjectSystemPrompts: {
      Title: "시스템 프롬프트 주입",
      SubTitle: "모든 요청에 전역 시스템 프롬프트를 넣습니다",
    },
    Update: {
      Version: (version) => `버전: ${version}`,
      IsLatest: "최신 버전입니다",
      CheckUpdate: "업데이트 확인",
      IsChecking: "업데이트 확인 중...",
      FoundUpdate: (version) => `새 버전 발견: ${version}`,
      GoToUpdate: "업데이트",
    },
    SendKey: "전송 키",
    Theme: "테마",
    TightBorder: "좁은 테두리",
    SendPreviewBubble: {
      Title: "미리보기 말풍선",
      SubTitle: "말풍선에서 Markdown 미리보기",
    },
    Mode: {
      Splash: {
        Title: "모드 시작 화면",
        SubTitle: "새 채팅을 시작하기 전에 모드 시작 화면을 보여줍니다",
      },
    },
    Prompt: {
      Disable: {
        Title: "자동 완성 끄기",
        SubTitle: "/ 를 입력하면 자동 완성이 나타납니다",
      },
      List: "프롬프트 목록",
      ListCount: (builtIn, user) => `기본 ${builtIn}개, 사용자 정의 ${user}개`,
      Edit: "편집",
      Modal: {
        Title: "프롬프트 목록",
        Add: "추가",
        Search: "프롬프트 검색",
      },
      EditModal: {
        Title: "프롬프트 편집",
      },
    },
    HistoryCount: {
      Title: "첨부할 메시지 수",
      SubTitle: "요청마다 함께 보낼 이전 메시지 수",
    },
    CompressThreshold: {
      Title: "기록 압축 기준",
      SubTitle: "압축되지 않은 메시지 길이가 이 값을 넘으면 압축합니다",
    },
    Token: {
      Title: "API 키",
      SubTitle: "자신의 API 키를 사용해 더 넓은 접근 권한을 얻습니다",
      Placeholder: "AI 서비스 API 키",
    },
    Usage: {
      Title: "계정 잔액",
      SubTitle: (used, subscription) => `이번 달 사용액 $${used}, 구독액 $${subscription}`,
      IsChecking: "확인 중...",
      Check: "확인",
      NoAccess: "잔액을 확인하려면 API 키를 입력하세요",
    },
    Model: "모델",
    Temperature: {
      Title: "온도 (temperature)",
      SubTitle: "값이 클수록 더 무작위한 답변이 나옵니다",
    },
    MaxTokens: {
      Title: "최대 토큰 수",
      SubTitle: "입력 토큰과 생성 토큰을 합친 최대 길이",
    },
    PresencePenalty: {
      Title: "존재 페널티 (presence_penalty)",
      SubTitle: "값이 클수록 새로운 주제로 이야기할 가능성이 높아집니다",
    },
    FrequencyPenalty: {
      Title: "빈도 페널티 (frequency_penalty)",
      SubTitle: "값이 클수록 같은 문장을 반복할 가능성이 낮아집니다",
    },
  },
  Store: {
    DefaultTopic: "새 대화",
    BotHello: "안녕하세요! 무엇을 도와드릴까요?",
    Error: "문제가 발생했습니다. 잠시 후 다시 시도해 주세요.",
    Prompt: {
      History: (memory) => `지금까지의 대화 내용을 요약한 것입니다: ${memory}`,
      Topic:
        "도입부, 문장 부호, 따옴표, 마침표, 기호나 다른 설명 없이 우리 대화를 요약하는 네다섯 단어의 제목을 만들어 주세요. 제목을 감싸는 따옴표도 빼 주세요.",
      Summarize: "이후 대화의 맥락으로 쓸 수 있도록 지금까지의 논의를 200단어 이내로 간단히 요약해 주세요.",
    },
  },
  Copy: {
    Success: "클립보드에 복사했습니다",
    Failed: "복사하지 못했습니다. 클립보드 접근 권한을 허용해 주세요",
  },
  Context: {
    Toast: (n) => `문맥 프롬프트 ${n}개 포함`,
    Edit: "현재 채팅 설정",
    Add: "프롬프트 추가",
  },
  Plugin: {
    Name: "플러그인",
  },
  FineTuned: {
    Sysmessage: "당신은 다음과 같은 일을 하는 어시스턴트입니다:",
  },
  Mode: {
    Name: "모드",
    Page: {
      Title: "모드",
      SubTitle: (n) => `모드 ${n}개`,
      Search: "모드 검색",
      Create: "새 모드",
    },
    Item: {
      Info: (n) => `프롬프트 ${n}개`,
      Chat: "채팅",
      View: "보기",
      Edit: "편집",
      Delete: "삭제",
      DeleteConfirm: "삭제하시겠습니까?",
    },
    EditModal: {
      Title: (readOnly) => `모드 편집 ${readOnly ? "(읽기 전용)" : ""}`,
      Download: "다운로드",
      Clone: "복제",
    },
    Config: {
      NameLimit: (max) => `최대 ${max}자`,
      Avatar: "봇 아바타",
      Name: "봇 이름",
    },
  },
  NewChat: {
    Return: "돌아가기",
    Skip: "바로 시작",
    Title: "모드 선택",
    SubTitle: "모드 뒤에 있는 영혼과 대화하세요",
    More: "더 보기",
    NotShow: "다시 보지 않기",
    ConfirmNoShow: "끄시겠습니까? 나중에 설정에서 다시 켤 수 있습니다.",
  },
  UI: {
    Confirm: "확인",
    Cancel: "취소",
    Close: "닫기",
    Create: "만들기",
    Edit: "편집",
  },
  Exporter: {
    Model: "모델",
    Messages: "메시지",
    Topic: "주제",
    Time: "시간",
  },
  Storage: {
    Unsaved: {
      Title: "최근 변경 사항이 저장되지 않고 있습니다",
      Body: "이 앱의 저장 공간이 가득 찼습니다. 변경 사항은 이 창에만 남아 있으며 창을 닫으면 사라집니다. 대화를 내보내거나 오래된 대화를 삭제해 공간을 확보하세요.",
      Export: "대화, 모드, 프롬프트 내보내기",
      DeleteOldest: "가장 오래된 대화 삭제",
      DeleteOldestConfirm: (topic: string) => `가장 오래된 대화 "${topic}"을(를) 삭제할까요?`,
      Retry: "다시 시도",
    },
    Refused: {
      Title: "아무것도 저장되지 않습니다",
      Body: "이 브라우저가 앱의 저장소 사용을 거부합니다(사이트 데이터가 차단되었을 수 있습니다). 대화, 설정, 로그인은 이 창에만 남고 창을 닫으면 사라집니다. 보관할 내용을 내보내세요.",
    },
    Unreadable: {
      Title: "저장된 대화를 읽을 수 없습니다",
      Body: "손상되었거나 다른 버전의 앱이 기록했을 수 있습니다. 대화는 저장된 그대로 남아 있으며, 선택할 때까지 새 내용으로 덮어쓰지 않습니다. 저장된 텍스트를 내보낸 다음 저장을 다시 시작하세요(텍스트는 따로 보관됩니다).",
      Export: "저장된 텍스트 내보내기",
      StartSaving: "따로 보관하고 저장 시작",
    },
    ClearedElsewhere: {
      Title: "다른 창에서 모든 데이터가 삭제되었습니다",
      Body: "이 앱의 다른 창이나 탭에서 대화, 설정, 로그인이 삭제되었습니다. 이 창에서는 더 이상 아무것도 저장되지 않으며, 선택하면 비워진 저장소에서 다시 시작합니다.",
      Restart: "다시 시작",
    },
  },
  Labels: {
    SessionMenu: "대화 메뉴",
    Account: "계정",
    CopyCode: "코드 복사",
    DrawDiagram: "다이어그램 그리기",
    ShowMore: (left: string) => `더 보기 (남은 글자 수: ${left})`,
  },
  Notices: {
    SignOutUntold: "이 기기에서는 로그아웃했지만 서버에 알리지 못했습니다. 로그인은 만료될 때까지 서버에서 유효합니다.",
    ChunkFailed: "앱의 이 부분을 불러올 수 없습니다. 연결을 확인하고 다시 시도하세요.",
    SignInUnanswered: (seconds: string) => `로그인 서비스가 ${seconds}초 안에 응답하지 않았습니다`,
    LocalModeUnavailable: (name: string) =>
      `"${name}"은(는) 이 기기에서 답하며 여기서는 다시 시작할 수 없습니다. 입력한 글은 어디에도 보내지지 않았고 입력란에 남아 있습니다. 계속하려면 명령 팔레트(Ctrl+K)에서 도구나 모드를 다시 선택하세요.`,
    ModeImport: {
      TooLarge: "파일이 너무 커서 모드 파일일 수 없습니다.",
      NotJson: "이 파일은 JSON 파일이 아닙니다.",
      NoModes: "이 파일에는 모드가 없습니다.",
      Imported: (added: number, skipped: number) =>
        skipped
          ? `모드 ${added}개를 가져왔습니다. 항목 ${skipped}개는 건너뛰었습니다.`
          : `모드 ${added}개를 가져왔습니다.`,
      NotKept: (n: number) =>
        `모드 ${n}개를 가져왔지만 저장 공간이 가득 차서 보관할 수 없습니다. 이 창을 닫으면 사라집니다.`,
      Unreadable: "파일을 읽을 수 없습니다.",
    },
  },
};
