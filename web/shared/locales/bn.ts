import type { PartialLocaleTable } from "./locale-table";

export const bn: PartialLocaleTable = {
  WIP: "শীঘ্রই আসছে...",
  Error: {
    Unauthorized: "অনুগ্রহ করে [সাইন ইন](/#/auth) করুন",
  },
  Auth: {
    Title: "সাইন ইন",
    Tips: "অনুগ্রহ করে আপনার অ্যাকাউন্ট দিয়ে সাইন ইন করুন",
    SubTips: "অথবা আপনার AI পরিষেবার API কী লিখুন",
    Input: "ইমেইল",
    Confirm: "নিশ্চিত করুন",
    Logout: "লগ আউট",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count}টি বার্তা`,
  },
  Chat: {
    MessageCount: (n) => `${n}টি বার্তা`,
    Actions: {
      ChatList: "চ্যাট তালিকায় যান",
      CompressedHistory: "সংক্ষিপ্ত ইতিহাসের মেমরি প্রম্পট",
      Export: "সব বার্তা Markdown হিসেবে রপ্তানি করুন",
      Copy: "কপি",
      Stop: "থামান",
      Retry: "আবার চেষ্টা করুন",
      Pin: "পিন করুন",
      PinToastContent: "১টি বার্তা প্রাসঙ্গিক প্রম্পটে পিন করা হয়েছে",
      PinToastAction: "দেখুন",
      Delete: "মুছুন",
      Edit: "সম্পাদনা",
    },
    Commands: {
      new: "নতুন চ্যাট শুরু করুন",
      next: "পরের চ্যাট",
      prev: "আগের চ্যাট",
      clear: "প্রসঙ্গ মুছুন",
      del: "চ্যাট মুছুন",
    },
    InputActions: {
      Stop: "থামান",
      ToBottom: "নিচে যান",
      Theme: {
        auto: "স্বয়ংক্রিয়",
        light: "হালকা থিম",
        dark: "গাঢ় থিম",
      },
      Prompt: "প্রম্পট",
      Modes: "মোড",
      ClearContext: "প্রসঙ্গ মুছুন",
      Settings: "সেটিংস",
    },
    Rename: "চ্যাটের নাম বদলান",
    Typing: "লিখছে…",
    Input: (submitKey) =>
      `পাঠাতে ${submitKey}${submitKey === "Enter" ? ", নতুন লাইনের জন্য Shift + Enter" : ""}`,
    Send: "পাঠান",
    Config: {
      Reset: "ডিফল্টে ফিরিয়ে আনুন",
      SaveAs: "মোড হিসেবে সংরক্ষণ করুন",
    },
  },
  Export: {
    Title: "বার্তা রপ্তানি",
    Copy: "কপি",
    Download: "ডাউনলোড",
    CardScaled: (percent) =>
      `কার্ডটি একটি ছবির জন্য খুব লম্বা: এটি আকারের ${percent}% এ ছোট করে সংরক্ষিত হবে এবং পড়তে কষ্ট হতে পারে। পূর্ণ আকারে রাখতে কম বার্তা বেছে নিন। তবুও সংরক্ষণ করবেন?`,
    UserMessage: "ব্যবহারকারী",
    SystemMessage: "AI",
    Share: "ShareGPT-তে শেয়ার করুন",
    Format: {
      Title: "রপ্তানির ফরম্যাট",
      SubTitle: "Markdown অথবা PNG ছবি",
    },
    IncludeContext: {
      Title: "প্রসঙ্গসহ",
      SubTitle: "মোডের প্রসঙ্গ প্রম্পট রপ্তানি করা হবে কি না",
    },
    Steps: {
      Select: "নির্বাচন",
      Preview: "প্রিভিউ",
    },
  },
  Select: {
    Search: "খুঁজুন",
    All: "সব নির্বাচন করুন",
    Latest: "সাম্প্রতিকগুলো নির্বাচন করুন",
    Clear: "মুছুন",
  },
  Memory: {
    Title: "মেমরি প্রম্পট",
    EmptyContent: "এখনও কিছু নেই।",
    Send: "মেমরি পাঠান",
    Copy: "মেমরি কপি করুন",
    Reset: "সেশন রিসেট করুন",
    ResetConfirm:
      "রিসেট করলে বর্তমান কথোপকথনের ইতিহাস ও জমা মেমরি মুছে যাবে। আপনি কি নিশ্চিত যে রিসেট করতে চান?",
  },
  Home: {
    NewChat: "নতুন চ্যাট",
    DeleteChat: "নির্বাচিত কথোপকথনটি মুছে ফেলতে চান?",
    DeleteToast: "চ্যাট মুছে ফেলা হয়েছে",
    Revert: "ফিরিয়ে আনুন",
  },
  Settings: {
    Title: "সেটিংস",
    SubTitle: "সব সেটিংস",
    Danger: {
      Reset: {
        Title: "সব সেটিংস রিসেট করুন",
        SubTitle: "সব সেটিং ডিফল্টে ফিরিয়ে আনুন",
        Action: "রিসেট",
        Confirm: "সব সেটিংস ডিফল্টে ফিরিয়ে আনতে চান?",
      },
      Clear: {
        Title: "সব ডেটা মুছুন",
        SubTitle: "সব বার্তা ও সেটিংস মুছে ফেলুন",
        Action: "মুছুন",
        Confirm: "সব বার্তা ও সেটিংস মুছে ফেলতে চান?",
      },
    },
    Lang: {
      Name: "ভাষা",
      All: "সব ভাষা",
    },
    Avatar: "অবতার",
    FontSize: {
      Title: "ফন্টের আকার",
      SubTitle: "চ্যাটের লেখার ফন্টের আকার ঠিক করুন",
    },
    InjectSystemPrompts: {
      Title: "সিস্টেম প্রম্পট যোগ করুন",
      SubTitle: "প্রতিটি অনুরোধে একটি সাধারণ সিস্টেম প্রম্পট যোগ করুন",
    },
    InputMode: {
      Title: "ইনপুট মোড",
      SubTitle: "সর্বশেষ বার্তাটি এই মোডে বসানো হবে",
    },
    Update: {
      Version: (version) => `সংস্করণ: ${version}`,
      IsLatest: "সর্বশেষ সংস্করণ",
      CheckUpdate: "আপডেট দেখুন",
      IsChecking: "আপডেট দেখা হচ্ছে...",
      FoundUpdate: (version) => `নতুন সংস্করণ পাওয়া গেছে: ${version}`,
      GoToUpdate: "আপডেট করুন",
    },
    SendKey: "পাঠানোর কী",
    Theme: "থিম",
    TightBorder: "সরু সীমানা",
    SendPreviewBubble: {
      Title: "প্রিভিউ বাবল",
      SubTitle: "বাবলে Markdown-এর প্রিভিউ দেখান",
    },
    Mode: {
      Splash: {
        Title: "মোড স্প্ল্যাশ স্ক্রিন",
        SubTitle: "নতুন চ্যাট শুরুর আগে মোড বাছাইয়ের স্ক্রিন দেখান",
      },
      Builtin: {
        Title: "বিল্ট-ইন মোড লুকান",
        SubTitle: "মোডের তালিকায় বিল্ট-ইন মোড লুকিয়ে রাখুন",
      },
    },
    Prompt: {
      Disable: {
        Title: "স্বয়ংক্রিয় পূরণ বন্ধ করুন",
        SubTitle: "স্বয়ংক্রিয় পূরণ চালু করতে / লিখুন",
      },
      List: "প্রম্পট তালিকা",
      ListCount: (builtIn, user) => `${builtIn}টি বিল্ট-ইন, ${user}টি ব্যবহারকারীর তৈরি`,
      Edit: "সম্পাদনা",
      Modal: {
        Title: "প্রম্পট তালিকা",
        Add: "একটি যোগ করুন",
        Search: "প্রম্পট খুঁজুন",
      },
      EditModal: {
        Title: "প্রম্পট সম্পাদনা",
      },
    },
    HistoryCount: {
      Title: "সংযুক্ত বার্তার সংখ্যা",
      SubTitle: "প্রতিটি অনুরোধের সঙ্গে পাঠানো আগের বার্তার সংখ্যা",
    },
    CompressThreshold: {
      Title: "ইতিহাস সংকোচনের সীমা",
      SubTitle: "অসংকুচিত বার্তার দৈর্ঘ্য এই মান ছাড়ালে সংকুচিত করা হবে",
    },
    Token: {
      Title: "API কী",
      SubTitle: "বাড়তি সুবিধার জন্য নিজের API কী ব্যবহার করুন",
      Placeholder: "AI পরিষেবার API কী",
    },
    Usage: {
      Title: "অ্যাকাউন্টের ব্যালেন্স",
      SubTitle: (used, subscription) => `এই মাসে ব্যবহৃত $${used}, সাবস্ক্রিপশন $${subscription}`,
      IsChecking: "দেখা হচ্ছে...",
      Check: "দেখুন",
      NoAccess: "ব্যালেন্স দেখতে API কী লিখুন",
    },
    Endpoint: {
      Title: "এন্ডপয়েন্ট",
      SubTitle: "নিজস্ব এন্ডপয়েন্ট অবশ্যই http(s):// দিয়ে শুরু হতে হবে",
    },
    Model: "মডেল",
    Temperature: {
      Title: "টেম্পারেচার",
      SubTitle: "মান যত বেশি, উত্তর তত এলোমেলো",
    },
    TopP: {
      Title: "Top P",
      SubTitle: "টেম্পারেচারের সঙ্গে একসাথে এই মান বদলাবেন না",
    },
    MaxTokens: {
      Title: "সর্বোচ্চ টোকেন",
      SubTitle: "ইনপুট ও তৈরি হওয়া টোকেনের সর্বোচ্চ দৈর্ঘ্য",
    },
    PresencePenalty: {
      Title: "উপস্থিতি পেনাল্টি",
      SubTitle: "মান যত বেশি, নতুন বিষয়ে কথা বলার সম্ভাবনা তত বেশি",
    },
    FrequencyPenalty: {
      Title: "পুনরাবৃত্তি পেনাল্টি",
      SubTitle: "মান যত বেশি, একই লাইন বারবার বলার সম্ভাবনা তত কম",
    },
  },
  Store: {
    DefaultTopic: "নতুন কথোপকথন",
    BotHello: "নমস্কার! আমি কীভাবে সাহায্য করতে পারি?",
    Error: "কিছু একটা ভুল হয়েছে, অনুগ্রহ করে পরে আবার চেষ্টা করুন।",
    Prompt: {
      History: (memory) => `এটি আগের চ্যাট ইতিহাসের একটি সারসংক্ষেপ: ${memory}`,
      Topic:
        "আমাদের কথোপকথনের সারমর্ম নিয়ে চার থেকে পাঁচ শব্দের একটি শিরোনাম তৈরি করুন, কোনো ভূমিকা, যতিচিহ্ন, উদ্ধৃতিচিহ্ন, দাঁড়ি, প্রতীক বা বাড়তি লেখা ছাড়া। চারপাশের উদ্ধৃতিচিহ্ন সরিয়ে দিন।",
      Summarize:
        "পরবর্তী প্রসঙ্গের প্রম্পট হিসেবে ব্যবহারের জন্য আলোচনাটি ২০০ শব্দ বা তার কমে সংক্ষেপে সারাংশ করুন।",
    },
  },
  Copy: {
    Success: "ক্লিপবোর্ডে কপি করা হয়েছে",
    Failed: "কপি করা যায়নি, অনুগ্রহ করে ক্লিপবোর্ড ব্যবহারের অনুমতি দিন",
  },
  Context: {
    Toast: (n) => `${n}টি প্রাসঙ্গিক প্রম্পটসহ`,
    Edit: "বর্তমান চ্যাটের সেটিংস",
    Add: "একটি প্রম্পট যোগ করুন",
    Clear: "প্রসঙ্গ মুছে ফেলা হয়েছে",
    Revert: "ফিরিয়ে আনুন",
  },
  Plugin: {
    Name: "প্লাগইন",
  },
  FineTuned: {
    Sysmessage: "তুমি এমন একজন সহকারী যে",
  },
  Mode: {
    Name: "মোড",
    Page: {
      Title: "মোড",
      SubTitle: (n) => `${n}টি মোড`,
      Search: "মোড খুঁজুন",
      Create: "নতুন মোড",
    },
    Item: {
      Info: (n) => `${n}টি প্রম্পট`,
      Chat: "চ্যাট",
      View: "দেখুন",
      Edit: "সম্পাদনা",
      Delete: "মুছুন",
      DeleteConfirm: "মুছে ফেলতে চান?",
    },
    EditModal: {
      Title: (readOnly) => `মোড সম্পাদনা ${readOnly ? "(শুধু পড়ার জন্য)" : ""}`,
      Download: "ডাউনলোড",
      Clone: "ক্লোন",
    },
    Config: {
      Avatar: "বটের অবতার",
      Name: "বটের নাম",
      HideContext: {
        Title: "প্রসঙ্গ প্রম্পট লুকান",
        SubTitle: "চ্যাটে প্রসঙ্গ প্রম্পট দেখাবেন না",
      },
      Share: {
        Title: "এই মোড শেয়ার করুন",
        SubTitle: "এই মোডের একটি লিংক তৈরি করুন",
        Action: "লিংক কপি করুন",
      },
    },
  },
  NewChat: {
    Return: "ফিরে যান",
    Skip: "সরাসরি শুরু করুন",
    Title: "একটি মোড বেছে নিন",
    SubTitle: "মোডের পেছনের আত্মার সঙ্গে কথা বলুন",
    More: "আরও খুঁজুন",
    NotShow: "আর দেখাবেন না",
    ConfirmNoShow: "বন্ধ করতে চান? পরে সেটিংস থেকে আবার চালু করতে পারবেন।",
  },
  UI: {
    Confirm: "নিশ্চিত করুন",
    Cancel: "বাতিল",
    Close: "বন্ধ করুন",
    Create: "তৈরি করুন",
    Edit: "সম্পাদনা",
  },
  Exporter: {
    Model: "মডেল",
    Messages: "বার্তা",
    Topic: "বিষয়",
    Time: "সময়",
  },
  Storage: {
    Unsaved: {
      Title: "সাম্প্রতিক পরিবর্তনগুলো সংরক্ষিত হচ্ছে না",
      Body: "এই অ্যাপের সংরক্ষণের জায়গা পূর্ণ: পরিবর্তনগুলো কেবল এই উইন্ডোতে থাকছে এবং এটি বন্ধ করলে হারিয়ে যাবে। আপনার কথোপকথনগুলো এক্সপোর্ট করুন, অথবা জায়গা খালি করতে পুরোনো কথোপকথন মুছে ফেলুন।",
      Export: "কথোপকথন এক্সপোর্ট করুন",
      DeleteOldest: "সবচেয়ে পুরোনো কথোপকথন মুছুন",
      DeleteOldestConfirm: (topic: string) => `সবচেয়ে পুরোনো কথোপকথন "${topic}" মুছে ফেলবেন?`,
      Retry: "আবার চেষ্টা করুন",
    },
  },
  Labels: {
    SessionMenu: "কথোপকথনের মেনু",
    Account: "অ্যাকাউন্ট",
    CopyCode: "কোড কপি করুন",
  },
  Notices: {
    SignOutUntold: "এই ডিভাইসে সাইন আউট হয়েছে, কিন্তু সার্ভারকে জানানো যায়নি: মেয়াদ শেষ না হওয়া পর্যন্ত সেখানে সাইন-ইন বৈধ থাকবে।",
    ModeImport: {
      TooLarge: "ফাইলটি মোড ফাইল হওয়ার জন্য অনেক বড়।",
      NotJson: "ফাইলটি JSON ফাইল নয়।",
      NoModes: "ফাইলটিতে কোনো মোড নেই।",
      Imported: (added: number, skipped: number) => `আমদানি করা মোড: ${added}${skipped ? `; বাদ দেওয়া এন্ট্রি: ${skipped}।` : "।"}`,
      NotKept: (n: number) => `আমদানি করা মোড: ${n}, কিন্তু সংরক্ষণের জায়গা পূর্ণ বলে রাখা যায়নি। এই উইন্ডো বন্ধ করলে সেগুলো হারিয়ে যাবে।`,
      Unreadable: "ফাইলটি পড়া যায়নি।",
    },
  },
};
