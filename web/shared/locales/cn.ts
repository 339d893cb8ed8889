import { loadClientConfig } from "../config/client-config";
import type { PartialLocaleTable } from "./locale-table";

const isApp = loadClientConfig().isApp;

export const cn: PartialLocaleTable = {
  WIP: "即将推出……",
  Error: {
    Unauthorized: isApp ? "API Key 无效，请前往[设置](/#/settings)页检查。" : "请先[登录](/#/auth)",
  },
  Auth: {
    Title: "登录",
    Tips: "请使用你的账号登录",
    SubTips: "或者输入你的 AI 服务 API Key",
    Input: "邮箱",
    Confirm: "确认",
    Logout: "退出登录",
  },
  Command: {
    Button: "命令",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count} 条消息`,
  },
  Chat: {
    Title: "聊天页",
    List: "历史记录",
    MessageCount: (n) => `${n} 条消息`,
    EditMessage: {
      Title: "编辑全部消息",
      Topic: {
        Title: "话题",
        SubTitle: "修改当前话题",
      },
    },
    Actions: {
      ChatList: "返回对话列表",
      CompressedHistory: "压缩后的历史记忆",
      Export: "将全部消息导出为 Markdown",
      Copy: "复制",
      Stop: "停止",
      Retry: "重试",
      Pin: "固定",
      PinToastContent: "已将 1 条消息固定到预设提示词",
      PinToastAction: "查看",
      Delete: "删除",
      Edit: "编辑",
    },
    Commands: {
      new: "新建对话",
      next: "下一个对话",
      prev: "上一个对话",
      clear: "清除上下文",
      del: "删除对话",
      delAll: "删除全部对话",
    },
    InputActions: {
      Stop: "停止",
      ToBottom: "滚到最新",
      Theme: {
        auto: "跟随系统",
        light: "浅色模式",
        dark: "深色模式",
      },
      Prompt: "提示词",
      Modes: "模式",
      ClearInput: "清空输入",
      ClearContext: "清除上下文",
      Settings: "设置",
    },
    Rename: "重命名对话",
    Typing: "正在输入…",
    Input: (submitKey) => `${submitKey} 发送${submitKey === "Enter" ? "，Shift + Enter 换行" : ""}`,
    Send: "发送",
    Config: {
      Reset: "恢复默认",
      SaveAs: "另存为模式",
    },
    IsContext: "已包含在上下文中",
    IsModeContext: "模式上下文",
  },
  Export: {
    Title: "导出消息",
    Copy: "复制",
    Download: "下载",
    CardScaled: (percent) =>
      `卡片过长，无法以原尺寸存为一张图片：将缩小到 ${percent}% 保存，文字可能难以辨认。选择更少的消息可保持原尺寸。仍要保存吗？`,
    UserMessage: "用户",
    SystemMessage: "AI",
    Share: "分享到 ShareGPT",
    Format: {
      Title: "导出格式",
      SubTitle: "Markdown 或 PNG 图片",
    },
    IncludeContext: {
      Title: "包含上下文",
      SubTitle: "是否导出模式中的上下文提示词",
    },
    Steps: {
      Select: "选择",
      Preview: "预览",
    },
    Image: {
      Toast: "正在生成图片……",
      Modal: "长按或右键保存图片",
    },
  },
  Select: {
    Search: "搜索",
    All: "全选",
    Latest: "选择最近",
    Clear: "清除",
  },
  Memory: {
    Title: "记忆提示词",
    EmptyContent: "暂无内容。",
    Send: "发送记忆",
    Copy: "复制记忆",
    Reset: "重置会话",
    ResetConfirm: "重置后将清空当前对话记录和历史记忆，确定要重置吗？",
  },
  Home: {
    NewChat: "新建对话",
    DeleteChat: "确定删除选中的对话吗？",
    DeleteToast: "对话已删除",
    Revert: "撤销",
  },
  Settings: {
    Title: "设置",
    SubTitle: "全部设置项",
    Danger: {
      Reset: {
        Title: "重置全部设置",
        SubTitle: "将所有设置项恢复为默认值",
        Action: "重置",
        Confirm: "确定将全部设置恢复为默认值吗？",
      },
      Clear: {
        Title: "清除全部数据",
        SubTitle: "清除所有消息和设置",
        Action: "清除",
        Confirm: "确定清除所有消息和设置吗？",
      },
    },
    Lang: {
      Name: "语言",
      All: "全部语言",
    },
    Avatar: "头像",
    FontSize: {
      Title: "字体大小",
      SubTitle: "调整聊天内容的字体大小",
    },
    InjectSystemPrompts: {
      Title: "注入系统提示词",
      SubTitle: "每次请求都附带一条全局系统提示词",
    },
    InputMode: {
      Title: "输入模式",
      SubTitle: "最新的消息会填入这个模式",
    },
    Update: {
      Version: (version) => `当前版本：${version}`,
      IsLatest: "已是最新版本",
      CheckUpdate: "检查更新",
      IsChecking: "正在检查更新……",
      FoundUpdate: (version) => `发现新版本：${version}`,
      GoToUpdate: "前往更新",
    },
    SendKey: "发送键",
    Theme: "主题",
    TightBorder: "无边框模式",
    SendPreviewBubble: {
      Title: "预览气泡",
      SubTitle: "在气泡中预览 Markdown 内容",
    },
    AutoGenerateTitle: {
      Title: "自动生成标题",
      SubTitle: "根据对话内容生成合适的标题",
    },
    Mode: {
      Splash: {
        Title: "模式启动页",
        SubTitle: "新建对话时显示模式启动页",
      },
      Builtin: {
        Title: "隐藏内置模式",
        SubTitle: "在模式列表中隐藏内置模式",
      },
    },
    Prompt: {
      Disable: {
        Title: "禁用提示词自动补全",
        SubTitle: "输入 / 即可触发自动补全",
      },
      List: "提示词列表",
      ListCount: (builtIn, user) => `内置 ${builtIn} 条，用户定义 ${user} 条`,
      Edit: "编辑",
      Modal: {
        Title: "提示词列表",
        Add: "新建",
        Search: "搜索提示词",
      },
      EditModal: {
        Title: "编辑提示词",
      },
    },
    HistoryCount: {
      Title: "附带历史消息数",
      SubTitle: "每次请求附带的历史消息条数",
    },
    CompressThreshold: {
      Title: "历史消息压缩阈值",
      SubTitle: "未压缩的历史消息超过该长度时进行压缩",
    },
    Token: {
      Title: "API Key",
      SubTitle: "使用你自己的 API Key 获得更多访问权限",
      Placeholder: "AI 服务 API Key",
    },
    Usage: {
      Title: "账户余额",
      SubTitle: (used, subscription) => `本月已使用 $${used}，订阅总额 $${subscription}`,
      IsChecking: "正在查询……",
      Check: "查询",
      NoAccess: "输入 API Key 后可查询余额",
    },
    Endpoint: {
      Title: "接口地址",
      SubTitle: "自定义接口地址须以 http(s):// 开头",
    },
    CustomModel: {
      Title: "自定义模型",
      SubTitle: "添加额外的模型选项，用英文逗号分隔",
    },
    Model: "模型",
    Temperature: {
      Title: "随机性 (temperature)",
      SubTitle: "值越大，回复越随机",
    },
    TopP: {
      Title: "核采样 (top_p)",
      SubTitle: "不要与随机性同时修改",
    },
    MaxTokens: {
      Title: "单次回复上限 (max_tokens)",
      SubTitle: "输入 token 与生成 token 的最大总长度",
    },
    PresencePenalty: {
      Title: "话题新鲜度 (presence_penalty)",
      SubTitle: "值越大，越有可能谈到新的话题",
    },
    FrequencyPenalty: {
      Title: "频率惩罚度 (frequency_penalty)",
      SubTitle: "值越大，越不容易重复同样的内容",
    },
  },
  Store: {
    DefaultTopic: "新的对话",
    BotHello: "你好！有什么可以帮你的吗？",
    Error: "出错了，请稍后再试。",
    Prompt: {
      History: (memory) => `以下是之前聊天记录的摘要，作为回顾：${memory}`,
      Topic:
        "请用四到五个字生成一个概括我们对话的标题，不要任何开场白、标点、引号、句号、符号或其他多余文字，并去掉外层的引号。",
      Summarize: "请简要总结以上讨论，不超过 200 字，作为后续对话的上下文提示。",
    },
  },
  Copy: {
    Success: "已复制到剪贴板",
    Failed: "复制失败，请授予访问剪贴板的权限",
  },
  Download: {
    Success: "内容已下载到你的目录。",
    Failed: "下载失败。",
  },
  Context: {
    Toast: (n) => `包含 ${n} 条预设提示词`,
    Edit: "当前对话设置",
    Add: "新增一条提示词",
    Clear: "上下文已清除",
    Revert: "撤销",
  },
  Plugin: {
    Name: "插件",
  },
  FineTuned: {
    Sysmessage: "你是一个助手，你的任务是",
  },
  Mode: {
    Name: "模式",
    Page: {
      Title: "模式",
      SubTitle: (n) => `${n} 个模式`,
      Search: "搜索模式",
      Create: "新建模式",
    },
    Item: {
      Info: (n) => `包含 ${n} 条提示词`,
      Chat: "对话",
      View: "查看",
      Edit: "编辑",
      Delete: "删除",
      DeleteConfirm: "确定删除吗？",
    },
    EditModal: {
      Title: (readOnly) => `编辑模式 ${readOnly ? "（只读）" : ""}`,
      Download: "下载",
      Clone: "克隆",
    },
    Config: {
      Avatar: "角色头像",
      Name: "角色名称",
      NameLimit: (max: number) => `最多 ${max} 个字符`,
      HideContext: {
        Title: "隐藏预设提示词",
        SubTitle: "不在聊天界面中显示预设提示词",
      },
      Share: {
        Title: "分享此模式",
        SubTitle: "生成此模式的链接",
        Action: "复制链接",
      },
    },
  },
  NewChat: {
    Return: "返回",
    Skip: "直接开始",
    Title: "选择一个模式",
    SubTitle: "与模式背后的灵魂对话",
    More: "查看更多",
    NotShow: "不再显示",
    ConfirmNoShow: "确定不再显示吗？之后可以在设置中重新开启。",
  },
  UI: {
    Confirm: "确认",
    Cancel: "取消",
    Close: "关闭",
    Create: "新建",
    Edit: "编辑",
    Export: "导出",
    Import: "导入",
    Config: "配置",
  },
  Exporter: {
    Model: "模型",
    Messages: "消息",
    Topic: "主题",
    Time: "时间",
  },
  URLCommand: {
    Settings: "检测到链接中包含设置，是否应用？",
  },
  Storage: {
    Unsaved: {
      Title: "最近的更改没有保存",
      Body: "本应用的存储空间已满：更改只保留在当前窗口中，关闭后将丢失。请导出对话，或删除旧对话以腾出空间。",
      Export: "导出对话、模式和提示词",
      DeleteOldest: "删除最早的对话",
      DeleteOldestConfirm: (topic: string) => `删除最早的对话“${topic}”吗？`,
      Retry: "重试",
    },
    Refused: {
      Title: "没有任何内容会被保存",
      Body: "浏览器拒绝本应用使用存储空间（可能屏蔽了网站数据）：对话、设置和登录只保留在当前窗口中，关闭后即丢失。请导出需要保留的内容。",
    },
    Unreadable: {
      Title: "无法读取已保存的对话",
      Body: "它们可能已损坏，或由其他版本的应用写入。它们按原样保留，在你作出选择之前不会有新内容保存覆盖它们：请先导出保存的文本，再重新开始保存（该文本也会另行保留）。",
      Export: "导出保存的文本",
      StartSaving: "另存原文并开始保存",
    },
    ClearedElsewhere: {
      Title: "所有数据已在另一个窗口中清除",
      Body: "此应用的另一个窗口或标签页已清除对话、设置和登录信息。此窗口不会再保存任何内容；在你选择时，它将从已清除的存储重新开始。",
      Restart: "重新开始",
    },
  },
  Labels: {
    SessionMenu: "会话菜单",
    Account: "账户",
    CopyCode: "复制代码",
    DrawDiagram: "绘制图表",
    ShowMore: (left: string) => `显示更多（剩余字符：${left}）`,
  },
  Notices: {
    SignOutUntold: "已在此设备上退出登录，但未能通知服务器：该登录在服务器上仍然有效，直到过期。",
    ChunkFailed: "应用的这一部分无法加载。请检查网络连接后重试。",
    SignInUnanswered: (seconds: string) => `登录服务在 ${seconds} 秒内没有响应`,
    LocalModeUnavailable: (name: string) =>
      `"${name}" 在本设备上作答，此处无法再次启动。你的文字没有发送到任何地方，仍留在输入框中。请从命令面板（Ctrl+K）重新选择该工具或模式以继续。`,
    ModeImport: {
      TooLarge: "文件太大，不可能是模式文件。",
      NotJson: "该文件不是 JSON 文件。",
      NoModes: "该文件中没有模式。",
      Imported: (added: number, skipped: number) =>
        skipped ? `已导入 ${added} 个模式；跳过 ${skipped} 项。` : `已导入 ${added} 个模式。`,
      NotKept: (n: number) => `已导入 ${n} 个模式，但存储空间已满，无法保存：关闭此窗口后它们将丢失。`,
      Unreadable: "无法读取该文件。",
    },
  },
};
