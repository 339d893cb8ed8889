import type { PartialLocaleTable } from "./locale-table";

export const ar: PartialLocaleTable = {
  WIP: "قريبًا...",
  Error: {
    Unauthorized: "يرجى [تسجيل الدخول](/#/auth)",
  },
  Auth: {
    Title: "تسجيل الدخول",
    Tips: "يرجى تسجيل الدخول بحسابك",
    SubTips: "أو أدخل مفتاح API لخدمة الذكاء الاصطناعي",
    Input: "البريد الإلكتروني",
    Confirm: "تأكيد",
    Logout: "تسجيل الخروج",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count} رسائل`,
  },
  Chat: {
    MessageCount: (n) => `${n} ${n > 1 ? "رسائل" : "رسالة"}`,
    Actions: {
      ChatList: "الانتقال إلى قائمة المحادثات",
      CompressedHistory: "موجه الذاكرة للسجل المضغوط",
      Export: "تصدير كل الرسائل بصيغة Markdown",
      Copy: "نسخ",
      Stop: "إيقاف",
      Retry: "إعادة المحاولة",
      Delete: "حذف",
    },
    InputActions: {
      Stop: "إيقاف",
      ToBottom: "إلى الأسفل",
      Theme: {
        auto: "تلقائي",
        light: "السمة الفاتحة",
        dark: "السمة الداكنة",
      },
      Prompt: "الموجهات",
      Modes: "الأوضاع",
      ClearContext: "مسح السياق",
      Settings: "الإعدادات",
    },
    Rename: "إعادة تسمية المحادثة",
    Typing: "يكتب…",
    Input: (submitKey) => `${submitKey} للإرسال${submitKey === "Enter" ? "، و Shift + Enter لسطر جديد" : ""}`,
    Send: "إرسال",
    Config: {
      Reset: "إعادة إلى الافتراضي",
      SaveAs: "حفظ كوضع",
    },
  },
  Export: {
    Title: "تصدير الرسائل",
    Copy: "نسخ",
    Download: "تنزيل",
    CardScaled: (percent) =>
      `البطاقة أطول من أن تتسع لصورة واحدة: ستُحفظ بنسبة ${percent}% من حجمها وقد تصعب قراءتها. اختر رسائل أقل للإبقاء على حجمها الكامل. هل تريد الحفظ على أي حال؟`,
    UserMessage: "المستخدم",
    SystemMessage: "الذكاء الاصطناعي",
    Share: "مشاركة على ShareGPT",
    Format: {
      Title: "صيغة التصدير",
      SubTitle: "Markdown أو صورة PNG",
    },
    IncludeContext: {
      Title: "تضمين السياق",
      SubTitle: "تصدير موجهات السياق الخاصة بالوضع أم لا",
    },
    Steps: {
      Select: "تحديد",
      Preview: "معاينة",
    },
  },
  Select: {
    Search: "بحث",
    All: "تحديد الكل",
    Latest: "تحديد الأحدث",
    Clear: "مسح",
  },
  Memory: {
    Title: "موجه الذاكرة",
    EmptyContent: "لا شيء بعد.",
    Send: "إرسال الذاكرة",
    Copy: "نسخ الذاكرة",
    Reset: "إعادة تعيين الجلسة",
    ResetConfirm: "ستؤدي إعادة التعيين إلى مسح سجل المحادثة الحالية والذاكرة المتراكمة. هل أنت متأكد من المتابعة؟",
  },
  Home: {
    NewChat: "محادثة جديدة",
    DeleteChat: "هل تريد حذف المحادثة المحددة؟",
    DeleteToast: "تم حذف المحادثة",
    Revert: "تراجع",
  },
  Settings: {
    Title: "الإعدادات",
    SubTitle: "جميع الإعدادات",
    Lang: {
      Name: "اللغة",
      All: "جميع اللغات",
    },
    Avatar: "الصورة الرمزية",
    FontSize: {
      Title: "حجم الخط",
      SubTitle: "ضبط حجم خط محتوى المحادثة",
    },
    InjectSystemPrompts: {
      Title: "إدراج موجهات النظام",
      SubTitle: "إدراج موجه نظام عام في كل طلب",
    },
    InputMode: {
      Title: "وضع الإدخال",
      SubTitle: "ستُوضع أحدث رسالة في هذا الوضع",
    },
    Update: {
      Version: (version) => `الإصدار: ${version}`,
      IsLatest: "أحدث إصدار",
      CheckUpdate: "التحقق من التحديثات",
      IsChecking: "جارٍ التحقق من التحديثات...",
      FoundUpdate: (version) => `يتوفر إصدار جديد: ${version}`,
      GoToUpdate: "تحديث",
    },
    SendKey: "مفتاح الإرسال",
    Theme: "السمة",
    TightBorder: "حدود ضيقة",
    SendPreviewBubble: {
      Title: "فقاعة المعاينة",
      SubTitle: "معاينة Markdown داخل الفقاعة",
    },
    Mode: {
      Splash: {
        Title: "شاشة ترحيب الأوضاع",
        SubTitle: "عرض شاشة اختيار الوضع قبل بدء محادثة جديدة",
      },
    },
    Prompt: {
      Disable: {
        Title: "تعطيل الإكمال التلقائي",
        SubTitle: "اكتب / لتشغيل الإكمال التلقائي",
      },
      List: "قائمة الموجهات",
      ListCount: (builtIn, user) => `${builtIn} مدمجة، ${user} من إنشاء المستخدم`,
      Edit: "تعديل",
      Modal: {
        Title: "قائمة الموجهات",
        Add: "إضافة موجه",
        Search: "البحث في الموجهات",
      },
      EditModal: {
        Title: "تعديل الموجه",
      },
    },
    HistoryCount: {
      Title: "عدد الرسائل المرفقة",
      SubTitle: "عدد الرسائل المرسلة المرفقة مع كل طلب",
    },
    CompressThreshold: {
      Title: "حد ضغط السجل",
      SubTitle: "يُضغط السجل إذا تجاوز طول الرسائل غير المضغوطة هذه القيمة",
    },
    Token: {
      Title: "مفتاح API",
      SubTitle: "استخدم مفتاح API الخاص بك لوصول موسّع",
      Placeholder: "مفتاح API لخدمة الذكاء الاصطناعي",
    },
    Usage: {
      Title: "رصيد الحساب",
      SubTitle: (used, subscription) => `المستخدم هذا الشهر $${used}، الاشتراك $${subscription}`,
      IsChecking: "جارٍ التحقق...",
      Check: "تحقق",
      NoAccess: "أدخل مفتاح API للاطلاع على الرصيد",
    },
    Endpoint: {
      Title: "نقطة الاتصال",
      SubTitle: "يجب أن تبدأ نقطة الاتصال المخصصة بـ http(s)://",
    },
    Model: "النموذج",
    Temperature: {
      Title: "درجة العشوائية",
      SubTitle: "كلما زادت القيمة أصبحت الإجابات أكثر عشوائية",
    },
    MaxTokens: {
      Title: "الحد الأقصى للرموز",
      SubTitle: "أقصى طول لرموز الإدخال والرموز المولَّدة",
    },
    PresencePenalty: {
      Title: "عقوبة الحضور",
      SubTitle: "كلما زادت القيمة زاد احتمال التطرق إلى مواضيع جديدة",
    },
    FrequencyPenalty: {
      Title: "عقوبة التكرار",
      SubTitle: "كلما زادت القيمة قلّ احتمال تكرار السطر نفسه",
    },
  },
  Store: {
    DefaultTopic: "محادثة جديدة",
    BotHello: "مرحبًا! كيف يمكنني مساعدتك؟",
    Error: "حدث خطأ ما، يرجى المحاولة مرة أخرى لاحقًا.",
    Prompt: {
      History: (memory) => `هذا ملخص لسجل المحادثة للتذكير: ${memory}`,
      Topic:
        "أنشئ عنوانًا من أربع إلى خمس كلمات يلخص محادثتنا، دون أي مقدمة أو علامات ترقيم أو علامات اقتباس أو نقاط أو رموز أو نص إضافي. احذف علامات الاقتباس المحيطة به.",
      Summarize: "لخّص النقاش باختصار في 200 كلمة أو أقل لاستخدامه موجِّهًا للسياق فيما بعد.",
    },
  },
  Copy: {
    Success: "تم النسخ إلى الحافظة",
    Failed: "فشل النسخ، يرجى منح إذن الوصول إلى الحافظة",
  },
  Context: {
    Toast: (n) => `مع ${n} من موجهات السياق`,
    Edit: "إعدادات المحادثة الحالية",
    Add: "إضافة موجه",
    Clear: "تم مسح السياق",
    Revert: "تراجع",
  },
  Plugin: {
    Name: "الإضافة",
  },
  FineTuned: {
    Sysmessage: "أنت مساعد مهمته",
  },
  Mode: {
    Name: "الوضع",
    Page: {
      Title: "الأوضاع",
      SubTitle: (n) => `${n} أوضاع`,
      Search: "البحث في الأوضاع",
      Create: "وضع جديد",
    },
    Item: {
      Info: (n) => `${n} موجهات`,
      Chat: "محادثة",
      View: "عرض",
      Edit: "تعديل",
      Delete: "حذف",
      DeleteConfirm: "هل تريد الحذف؟",
    },
    EditModal: {
      Title: (readOnly) => `تعديل الوضع ${readOnly ? "(للقراءة فقط)" : ""}`,
      Download: "تنزيل",
      Clone: "استنساخ",
    },
    Config: {
      NameLimit: (max) => `${max} حرفًا على الأكثر`,
      Avatar: "الصورة الرمزية للروبوت",
      Name: "اسم الروبوت",
      HideContext: {
        Title: "إخفاء موجهات السياق",
        SubTitle: "عدم عرض موجهات السياق في المحادثة",
      },
    },
  },
  NewChat: {
    Return: "رجوع",
    Skip: "ابدأ مباشرة",
    Title: "اختر وضعًا",
    SubTitle: "تحدث مع الروح الكامنة خلف الوضع",
    More: "اكتشف المزيد",
    NotShow: "عدم الإظهار مجددًا",
    ConfirmNoShow: "هل تريد التعطيل؟ يمكنك تفعيله لاحقًا من الإعدادات.",
  },
  UI: {
    Confirm: "تأكيد",
    Cancel: "إلغاء",
    Close: "إغلاق",
    Create: "إنشاء",
    Edit: "تعديل",
  },
  Exporter: {
    Model: "النموذج",
    Messages: "الرسائل",
    Topic: "الموضوع",
    Time: "الوقت",
  },
  Storage: {
    Unsaved: {
      Title: "التغييرات الأخيرة لا تُحفظ",
      Body: "مساحة التخزين في هذا التطبيق ممتلئة: تبقى التغييرات في هذه النافذة فقط وتضيع عند إغلاقها. صدّر محادثاتك، أو احذف المحادثات القديمة لإفساح المجال.",
      Export: "تصدير المحادثات والأوضاع والموجهات",
      DeleteOldest: "حذف أقدم محادثة",
      DeleteOldestConfirm: (topic: string) => `هل تريد حذف أقدم محادثة، «${topic}»؟`,
      Retry: "إعادة المحاولة",
    },
    Refused: {
      Title: "لا يُحفظ أي شيء",
      Body: "يرفض هذا المتصفح منح التطبيق مساحة تخزين (ربما بيانات المواقع محظورة): تبقى المحادثات والإعدادات وتسجيل الدخول في هذه النافذة فقط وتضيع عند إغلاقها. صدّر ما تريد الاحتفاظ به.",
    },
    Unreadable: {
      Title: "تعذّرت قراءة محادثاتك المحفوظة",
      Body: "ربما تكون تالفة، أو كتبها إصدار آخر من التطبيق. تبقى محفوظة كما هي، ولا يُحفظ فوقها أي شيء جديد حتى تختار: صدّر النص المحفوظ، ثم ابدأ الحفظ من جديد (ويُحتفظ بالنص جانبًا أيضًا).",
      Export: "تصدير النص المحفوظ",
      StartSaving: "ضعه جانبًا وابدأ الحفظ",
    },
    ClearedElsewhere: {
      Title: "تم مسح جميع البيانات في نافذة أخرى",
      Body: "مُسحت المحادثات والإعدادات وتسجيل الدخول في نافذة أو علامة تبويب أخرى لهذا التطبيق. لن يُحفظ أي شيء بعد الآن من هذه النافذة، وستبدأ من جديد من التخزين الممسوح عندما تختار ذلك.",
      Restart: "البدء من جديد",
    },
  },
  Labels: {
    SessionMenu: "قائمة المحادثة",
    Account: "الحساب",
    CopyCode: "نسخ الشيفرة",
    DrawDiagram: "ارسم المخطط",
    ShowMore: (left: string) => `عرض المزيد (الأحرف المتبقية: ${left})`,
  },
  Notices: {
    SignOutUntold:
      "تم تسجيل الخروج على هذا الجهاز، لكن تعذّر إبلاغ الخادم: يبقى تسجيل الدخول صالحًا هناك حتى تنتهي صلاحيته.",
    ChunkFailed: "تعذّر تحميل هذا الجزء من التطبيق. تحقّق من الاتصال وحاول مرة أخرى.",
    SignInUnanswered: (seconds: string) => `لم تستجب خدمة تسجيل الدخول في الوقت المحدد (الثواني: ${seconds})`,
    LocalModeUnavailable: (name: string) =>
      `«${name}» يجيب على هذا الجهاز ولا يمكن تشغيله مرة أخرى هنا. لم يُرسَل نصك إلى أي مكان وما زال في حقل الإدخال. اختر الأداة أو الوضع مرة أخرى من لوحة الأوامر (Ctrl+K) للمتابعة.`,
    ModeImport: {
      TooLarge: "الملف أكبر من أن يكون ملف أوضاع.",
      NotJson: "الملف ليس ملف JSON.",
      NoModes: "لا يحتوي الملف على أي أوضاع.",
      Imported: (added: number, skipped: number) =>
        `الأوضاع المستوردة: ${added}${skipped ? `؛ الإدخالات المتخطاة: ${skipped}.` : "."}`,
      NotKept: (n: number) =>
        `الأوضاع المستوردة: ${n}، لكن تعذّر الاحتفاظ بها لأن مساحة التخزين ممتلئة. ستضيع عند إغلاق هذه النافذة.`,
      Unreadable: "تعذّرت قراءة الملف.",
    },
  },
};
