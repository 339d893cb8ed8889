import type { PartialLocaleTable } from "./locale-table";

export const vi: PartialLocaleTable = {
  WIP: "Sắp ra mắt...",
  Error: {
    Unauthorized: "Vui lòng [đăng nhập](/#/auth)",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count} tin nhắn`,
  },
  Chat: {
    MessageCount: (n) => `${n} tin nhắn`,
    Actions: {
      ChatList: "Đến danh sách trò chuyện",
      CompressedHistory: "Lời nhắc bộ nhớ từ lịch sử đã nén",
      Export: "Xuất tất cả tin nhắn dưới dạng Markdown",
      Copy: "Sao chép",
      Stop: "Dừng",
      Retry: "Thử lại",
      Delete: "Xóa",
    },
    Rename: "Đổi tên cuộc trò chuyện",
    Typing: "Đang nhập…",
    Input: (submitKey) => `${submitKey} để gửi${submitKey === "Enter" ? ", Shift + Enter để xuống dòng" : ""}`,
    Send: "Gửi",
    Config: {
      Reset: "Khôi phục mặc định",
      SaveAs: "Lưu thành chế độ",
    },
  },
  Export: {
    Title: "Xuất tin nhắn",
    Copy: "Sao chép",
    Download: "Tải xuống",
    CardScaled: (percent) =>
      `Thẻ quá dài để lưu thành một ảnh: ảnh sẽ được lưu ở ${percent}% kích thước và có thể khó đọc. Hãy chọn ít tin nhắn hơn để giữ nguyên kích thước. Vẫn lưu chứ?`,
    UserMessage: "Người dùng",
    SystemMessage: "AI",
  },
  Memory: {
    Title: "Lời nhắc bộ nhớ",
    EmptyContent: "Chưa có gì.",
    Send: "Gửi bộ nhớ",
    Copy: "Sao chép bộ nhớ",
    Reset: "Đặt lại phiên",
    ResetConfirm: "Đặt lại sẽ xóa lịch sử cuộc trò chuyện hiện tại và bộ nhớ đã lưu. Bạn có chắc muốn đặt lại không?",
  },
  Home: {
    NewChat: "Trò chuyện mới",
    DeleteChat: "Xác nhận xóa cuộc trò chuyện đã chọn?",
    DeleteToast: "Đã xóa cuộc trò chuyện",
    Revert: "Hoàn tác",
  },
  Settings: {
    Title: "Cài đặt",
    SubTitle: "Tất cả cài đặt",
    Lang: {
      Name: "Ngôn ngữ",
      All: "Tất cả ngôn ngữ",
    },
    Avatar: "Ảnh đại diện",
    FontSize: {
      Title: "Cỡ chữ",
      SubTitle: "Điều chỉnh cỡ chữ của nội dung trò chuyện",
    },
    InjectSystemPrompts: {
      Title: "Chèn lời nhắc hệ thống",
      SubTitle: "Chèn một lời nhắc hệ thống chung vào mọi yêu cầu",
    },
    Update: {
      Version: (version) => `Phiên bản: ${version}`,
      IsLatest: "Đã là phiên bản mới nhất",
      CheckUpdate: "Kiểm tra cập nhật",
      IsChecking: "Đang kiểm tra cập nhật...",
      FoundUpdate: (version) => `Đã có phiên bản mới: ${version}`,
      GoToUpdate: "Cập nhật",
    },
    SendKey: "Phím gửi",
    Theme: "Giao diện",
    TightBorder: "Viền hẹp",
    SendPreviewBubble: {
      Title: "Bong bóng xem trước",
      SubTitle: "Xem trước Markdown trong bong bóng",
    },
    Mode: {
      Splash: {
        Title: "Màn hình chào của chế độ",
        SubTitle: "Hiện màn hình chọn chế độ trước khi bắt đầu cuộc trò chuyện mới",
      },
    },
    Prompt: {
      Disable: {
        Title: "Tắt tự động hoàn thành",
        SubTitle: "Nhập / để bật tự động hoàn thành",
      },
      List: "Danh sách lời nhắc",
      ListCount: (builtIn, user) => `${builtIn} có sẵn, ${user} do người dùng tạo`,
      Edit: "Sửa",
      Modal: {
        Title: "Danh sách lời nhắc",
        Add: "Thêm mới",
        Search: "Tìm lời nhắc",
      },
      EditModal: {
        Title: "Sửa lời nhắc",
      },
    },
    HistoryCount: {
      Title: "Số tin nhắn đính kèm",
      SubTitle: "Số tin nhắn đã gửi được đính kèm theo mỗi yêu cầu",
    },
    CompressThreshold: {
      Title: "Ngưỡng nén lịch sử",
      SubTitle: "Sẽ nén khi độ dài các tin nhắn chưa nén vượt quá giá trị này",
    },
    Token: {
      Title: "Khóa API",
      SubTitle: "Dùng khóa API của riêng bạn để được truy cập nhiều hơn",
      Placeholder: "Khóa API của dịch vụ AI",
    },
    Usage: {
      Title: "Số dư tài khoản",
      SubTitle: (used, subscription) => `Đã dùng tháng này $${used}, gói đăng ký $${subscription}`,
      IsChecking: "Đang kiểm tra...",
      Check: "Kiểm tra",
      NoAccess: "Nhập khóa API để kiểm tra số dư",
    },
    Model: "Mô hình",
    Temperature: {
      Title: "Độ ngẫu nhiên (temperature)",
      SubTitle: "Giá trị càng lớn, câu trả lời càng ngẫu nhiên",
    },
    MaxTokens: {
      Title: "Số token tối đa",
      SubTitle: "Độ dài tối đa của token đầu vào và token được tạo ra",
    },
    PresencePenalty: {
      Title: "Phạt hiện diện",
      SubTitle: "Giá trị càng lớn, càng dễ nói sang chủ đề mới",
    },
    FrequencyPenalty: {
      Title: "Phạt tần suất",
      SubTitle: "Giá trị càng lớn, càng ít lặp lại cùng một câu",
    },
  },
  Store: {
    DefaultTopic: "Cuộc trò chuyện mới",
    BotHello: "Xin chào! Tôi có thể giúp gì cho bạn?",
    Error: "Đã xảy ra lỗi, vui lòng thử lại sau.",
    Prompt: {
      History: (memory) => `Đây là bản tóm tắt lịch sử trò chuyện để ôn lại: ${memory}`,
      Topic:
        "Hãy tạo một tiêu đề dài bốn đến năm từ tóm tắt cuộc trò chuyện của chúng ta, không có lời dẫn, dấu câu, dấu ngoặc kép, dấu chấm, ký hiệu hay văn bản thừa. Bỏ dấu ngoặc kép bao quanh.",
      Summarize: "Tóm tắt ngắn gọn cuộc thảo luận trong tối đa 200 từ để dùng làm ngữ cảnh cho phần tiếp theo.",
    },
  },
  Copy: {
    Success: "Đã sao chép vào bộ nhớ tạm",
    Failed: "Sao chép thất bại, vui lòng cấp quyền truy cập bộ nhớ tạm",
  },
  Context: {
    Toast: (n) => `Có ${n} lời nhắc ngữ cảnh`,
    Edit: "Cài đặt cuộc trò chuyện hiện tại",
    Add: "Thêm một lời nhắc",
  },
  Plugin: {
    Name: "Tiện ích",
  },
  FineTuned: {
    Sysmessage: "Bạn là một trợ lý có nhiệm vụ",
  },
  Mode: {
    Name: "Chế độ",
    Page: {
      Title: "Chế độ",
      SubTitle: (n) => `${n} chế độ`,
      Search: "Tìm chế độ",
      Create: "Chế độ mới",
    },
    Item: {
      Info: (n) => `${n} lời nhắc`,
      Chat: "Trò chuyện",
      View: "Xem",
      Edit: "Sửa",
      Delete: "Xóa",
      DeleteConfirm: "Xác nhận xóa?",
    },
    EditModal: {
      Title: (readOnly) => `Sửa chế độ ${readOnly ? "(chỉ đọc)" : ""}`,
      Download: "Tải xuống",
      Clone: "Nhân bản",
    },
    Config: {
      NameLimit: (max) => `Tối đa ${max} ký tự`,
      Avatar: "Ảnh đại diện của bot",
      Name: "Tên bot",
    },
  },
  NewChat: {
    Return: "Quay lại",
    Skip: "Bắt đầu luôn",
    Title: "Chọn một chế độ",
    SubTitle: "Trò chuyện với linh hồn đằng sau chế độ",
    More: "Xem thêm",
    NotShow: "Không hiện lại",
    ConfirmNoShow: "Xác nhận tắt? Bạn có thể bật lại trong phần cài đặt sau.",
  },
  UI: {
    Confirm: "Xác nhận",
    Cancel: "Hủy",
    Close: "Đóng",
    Create: "Tạo",
    Edit: "Sửa",
  },
  Exporter: {
    Model: "Mô hình",
    Messages: "Tin nhắn",
    Topic: "Chủ đề",
    Time: "Thời gian",
  },
  Storage: {
    Unsaved: {
      Title: "Các thay đổi gần đây không được lưu",
      Body: "Bộ nhớ của ứng dụng đã đầy: các thay đổi chỉ còn trong cửa sổ này và sẽ mất khi đóng cửa sổ. Hãy xuất các cuộc trò chuyện, hoặc xóa bớt cuộc trò chuyện cũ để có chỗ trống.",
      Export: "Xuất các cuộc trò chuyện, chế độ và lời nhắc",
      DeleteOldest: "Xóa cuộc trò chuyện cũ nhất",
      DeleteOldestConfirm: (topic: string) => `Xóa cuộc trò chuyện cũ nhất, "${topic}"?`,
      Retry: "Thử lại",
    },
    Refused: {
      Title: "Không có gì được lưu giữ",
      Body: "Trình duyệt này không cho ứng dụng dùng bộ nhớ (có thể dữ liệu trang web đang bị chặn): các cuộc trò chuyện, cài đặt và phiên đăng nhập chỉ có trong cửa sổ này và sẽ mất khi đóng. Hãy xuất những gì bạn muốn giữ.",
    },
    Unreadable: {
      Title: "Không thể đọc các cuộc trò chuyện đã lưu",
      Body: "Có thể chúng đã bị hỏng, hoặc được một phiên bản khác của ứng dụng ghi ra. Chúng vẫn được lưu nguyên như cũ, và không có gì mới được lưu đè lên cho đến khi bạn chọn: hãy xuất văn bản đã lưu, rồi bắt đầu lưu lại (văn bản đó cũng được cất riêng).",
      Export: "Xuất văn bản đã lưu",
      StartSaving: "Cất riêng và bắt đầu lưu",
    },
    ClearedElsewhere: {
      Title: "Toàn bộ dữ liệu đã bị xóa ở một cửa sổ khác",
      Body: "Các cuộc trò chuyện, cài đặt và đăng nhập đã bị xóa ở một cửa sổ hoặc thẻ khác của ứng dụng này. Từ cửa sổ này sẽ không lưu gì nữa; khi bạn chọn, nó sẽ bắt đầu lại từ bộ nhớ đã được xóa.",
      Restart: "Bắt đầu lại",
    },
  },
  Labels: {
    SessionMenu: "Menu cuộc trò chuyện",
    Account: "Tài khoản",
    CopyCode: "Sao chép mã",
    DrawDiagram: "Vẽ sơ đồ",
    ShowMore: (left: string) => `Hiện thêm (số ký tự còn lại: ${left})`,
  },
  Notices: {
    SignOutUntold:
      "Đã đăng xuất trên thiết bị này, nhưng không thể báo cho máy chủ: phiên đăng nhập vẫn còn hiệu lực ở đó cho đến khi hết hạn.",
    ChunkFailed: "Không thể tải phần này của ứng dụng. Hãy kiểm tra kết nối rồi thử lại.",
    SignInUnanswered: (seconds: string) => `Dịch vụ đăng nhập không phản hồi trong ${seconds} giây`,
    LocalModeUnavailable: (name: string) =>
      `"${name}" trả lời trên thiết bị này và không thể khởi động lại ở đây. Văn bản của bạn chưa được gửi đi đâu và vẫn nằm trong ô nhập. Hãy chọn lại công cụ hoặc chế độ từ bảng lệnh (Ctrl+K) để tiếp tục.`,
    ModeImport: {
      TooLarge: "Tệp quá lớn để là một tệp chế độ.",
      NotJson: "Tệp này không phải là tệp JSON.",
      NoModes: "Tệp không chứa chế độ nào.",
      Imported: (added: number, skipped: number) =>
        `Đã nhập ${added} chế độ${skipped ? `; bỏ qua ${skipped} mục.` : "."}`,
      NotKept: (n: number) =>
        `Đã nhập ${n} chế độ nhưng không thể lưu giữ vì bộ nhớ đã đầy. Chúng sẽ mất khi đóng cửa sổ này.`,
      Unreadable: "Không thể đọc tệp.",
    },
  },
};
