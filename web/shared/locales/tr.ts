import type { PartialLocaleTable } from "./locale-table";

export const tr: PartialLocaleTable = {
  WIP: "Çok Yakında...",
  Error: {
    Unauthorized: "Lütfen [giriş yapın](/#/auth)",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count} mesaj`,
  },
  Chat: {
    MessageCount: (n) => `${n} mesaj`,
    Actions: {
      ChatList: "Sohbet listesine git",
      CompressedHistory: "Sıkıştırılmış geçmiş bellek istemi",
      Export: "Tüm mesajları Markdown olarak dışa aktar",
      Copy: "Kopyala",
      Stop: "Durdur",
      Retry: "Yeniden dene",
      Delete: "Sil",
    },
    Rename: "Sohbeti yeniden adlandır",
    Typing: "Yazıyor…",
    Input: (submitKey) => `Göndermek için ${submitKey}${submitKey === "Enter" ? ", alt satır için Shift + Enter" : ""}`,
    Send: "Gönder",
    Config: {
      Reset: "Varsayılana sıfırla",
      SaveAs: "Mod olarak kaydet",
    },
  },
  Export: {
    Title: "Mesajları dışa aktar",
    Copy: "Kopyala",
    Download: "İndir",
    CardScaled: (percent) =>
      `Kart tek bir görüntü için fazla uzun: boyutunun %${percent} oranında küçültülerek kaydedilecek ve okunması zor olabilir. Tam boyutta kalması için daha az mesaj seçin. Yine de kaydedilsin mi?`,
    UserMessage: "Kullanıcı",
    SystemMessage: "Yapay zekâ",
  },
  Memory: {
    Title: "Bellek istemi",
    EmptyContent: "Henüz bir şey yok.",
    Send: "Belleği gönder",
    Copy: "Belleği kopyala",
    Reset: "Oturumu sıfırla",
    ResetConfirm:
      "Sıfırlama, geçerli sohbet geçmişini ve biriken belleği silecek. Sıfırlamak istediğinizden emin misiniz?",
  },
  Home: {
    NewChat: "Yeni sohbet",
    DeleteChat: "Seçili sohbet silinsin mi?",
    DeleteToast: "Sohbet silindi",
    Revert: "Geri al",
  },
  Settings: {
    Title: "Ayarlar",
    SubTitle: "Tüm ayarlar",
    Lang: {
      Name: "Dil",
      All: "Tüm diller",
    },
    Avatar: "Avatar",
    FontSize: {
      Title: "Yazı boyutu",
      SubTitle: "Sohbet içeriğinin yazı boyutunu ayarlayın",
    },
    InjectSystemPrompts: {
      Title: "Sistem istemi ekle",
      SubTitle: "Her isteğe genel bir sistem istemi ekler",
    },
    Update: {
      Version: (version) => `Sürüm: ${version}`,
      IsLatest: "En son sürüm",
      CheckUpdate: "Güncellemeleri denetle",
      IsChecking: "Güncellemeler denetleniyor...",
      FoundUpdate: (version) => `Yeni sürüm bulundu: ${version}`,
      GoToUpdate: "Güncelle",
    },
    SendKey: "Gönderme tuşu",
    Theme: "Tema",
    TightBorder: "Dar kenarlık",
    SendPreviewBubble: {
      Title: "Önizleme balonu",
      SubTitle: "Markdown içeriğini balonda önizle",
    },
    Mode: {
      Splash: {
        Title: "Mod açılış ekranı",
        SubTitle: "Yeni sohbet başlamadan önce bir mod açılış ekranı göster",
      },
    },
    Prompt: {
      Disable: {
        Title: "Otomatik tamamlamayı kapat",
        SubTitle: "Otomatik tamamlama için / yazın",
      },
      List: "İstem listesi",
      ListCount: (builtIn, user) => `${builtIn} yerleşik, ${user} kullanıcı tanımlı`,
      Edit: "Düzenle",
      Modal: {
        Title: "İstem listesi",
        Add: "Yeni ekle",
        Search: "İstem ara",
      },
      EditModal: {
        Title: "İstemi düzenle",
      },
    },
    HistoryCount: {
      Title: "Eklenen mesaj sayısı",
      SubTitle: "Her isteğe eklenen gönderilmiş mesaj sayısı",
    },
    CompressThreshold: {
      Title: "Geçmiş sıkıştırma eşiği",
      SubTitle: "Sıkıştırılmamış mesajların uzunluğu bu değeri aşarsa sıkıştırılır",
    },
    Token: {
      Title: "API anahtarı",
      SubTitle: "Daha geniş erişim için kendi API anahtarınızı kullanın",
      Placeholder: "Yapay zekâ hizmeti API anahtarı",
    },
    Usage: {
      Title: "Hesap bakiyesi",
      SubTitle: (used, subscription) => `Bu ay kullanılan $${used}, abonelik $${subscription}`,
      IsChecking: "Denetleniyor...",
      Check: "Denetle",
      NoAccess: "Bakiyeyi görmek için API anahtarını girin",
    },
    Model: "Model",
    Temperature: {
      Title: "Sıcaklık",
      SubTitle: "Değer büyüdükçe yanıtlar daha rastgele olur",
    },
    MaxTokens: {
      Title: "En fazla token",
      SubTitle: "Girdi ve üretilen tokenların en fazla toplam uzunluğu",
    },
    PresencePenalty: {
      Title: "Varlık cezası",
      SubTitle: "Değer büyüdükçe yeni konulardan söz etme olasılığı artar",
    },
    FrequencyPenalty: {
      Title: "Sıklık cezası",
      SubTitle: "Değer büyüdükçe aynı satırı tekrarlama olasılığı azalır",
    },
  },
  Store: {
    DefaultTopic: "Yeni sohbet",
    BotHello: "Merhaba! Size nasıl yardımcı olabilirim?",
    Error: "Bir şeyler ters gitti, lütfen daha sonra tekrar deneyin.",
    Prompt: {
      History: (memory) => `Bu, sohbet geçmişinin kısa bir özetidir: ${memory}`,
      Topic:
        "Sohbetimizi özetleyen dört ya da beş kelimelik bir başlık üret; giriş cümlesi, noktalama, tırnak işareti, nokta, simge veya ek metin kullanma. Başlığı çevreleyen tırnakları kaldır.",
      Summarize:
        "Bundan sonraki bağlam için istem olarak kullanılmak üzere tartışmayı en fazla 200 kelimeyle kısaca özetle.",
    },
  },
  Copy: {
    Success: "Panoya kopyalandı",
    Failed: "Kopyalanamadı, lütfen panoya erişim izni verin",
  },
  Context: {
    Toast: (n) => `${n} bağlam istemiyle`,
    Edit: "Geçerli sohbet ayarları",
    Add: "İstem ekle",
  },
  Plugin: {
    Name: "Eklenti",
  },
  FineTuned: {
    Sysmessage: "Sen şu işi yapan bir asistansın:",
  },
  Mode: {
    Name: "Mod",
    Page: {
      Title: "Modlar",
      SubTitle: (n) => `${n} mod`,
      Search: "Mod ara",
      Create: "Yeni mod",
    },
    Item: {
      Info: (n) => `${n} istem`,
      Chat: "Sohbet",
      View: "Görüntüle",
      Edit: "Düzenle",
      Delete: "Sil",
      DeleteConfirm: "Silinsin mi?",
    },
    EditModal: {
      Title: (readOnly) => `Modu düzenle ${readOnly ? "(salt okunur)" : ""}`,
      Download: "İndir",
      Clone: "Kopyasını oluştur",
    },
    Config: {
      NameLimit: (max) => `En fazla ${max} karakter`,
      Avatar: "Bot avatarı",
      Name: "Bot adı",
    },
  },
  NewChat: {
    Return: "Geri dön",
    Skip: "Hemen başla",
    Title: "Bir mod seçin",
    SubTitle: "Modun ardındaki ruhla sohbet edin",
    More: "Daha fazlası",
    NotShow: "Bir daha gösterme",
    ConfirmNoShow: "Kapatılsın mı? Daha sonra ayarlardan yeniden açabilirsiniz.",
  },
  UI: {
    Confirm: "Onayla",
    Cancel: "İptal",
    Close: "Kapat",
    Create: "Oluştur",
    Edit: "Düzenle",
  },
  Exporter: {
    Model: "Model",
    Messages: "Mesajlar",
    Topic: "Konu",
    Time: "Zaman",
  },
  Storage: {
    Unsaved: {
      Title: "Son değişiklikler kaydedilmiyor",
      Body: "Bu uygulamanın depolama alanı dolu: değişiklikler yalnızca bu pencerede kalır ve pencere kapanınca kaybolur. Sohbetlerinizi dışa aktarın ya da yer açmak için eski sohbetleri silin.",
      Export: "Sohbetleri, modları ve istemleri dışa aktar",
      DeleteOldest: "En eski sohbeti sil",
      DeleteOldestConfirm: (topic: string) => `En eski sohbet "${topic}" silinsin mi?`,
      Retry: "Tekrar dene",
    },
    Refused: {
      Title: "Hiçbir şey saklanmıyor",
      Body: "Bu tarayıcı uygulamaya depolama alanı vermiyor (site verileri engellenmiş olabilir): sohbetler, ayarlar ve oturum yalnızca bu pencerede kalır ve pencere kapanınca kaybolur. Saklamak istediklerinizi dışa aktarın.",
    },
    Unreadable: {
      Title: "Kayıtlı sohbetleriniz okunamadı",
      Body: "Bozulmuş ya da uygulamanın başka bir sürümü tarafından yazılmış olabilirler. Oldukları gibi kayıtlı kalırlar ve siz seçene kadar üzerlerine yeni bir şey kaydedilmez: kayıtlı metni dışa aktarın, sonra kaydetmeyi yeniden başlatın (metin ayrıca bir kenarda da saklanır).",
      Export: "Kayıtlı metni dışa aktar",
      StartSaving: "Bir kenara ayır ve kaydetmeye başla",
    },
    ClearedElsewhere: {
      Title: "Tüm veriler başka bir pencerede silindi",
      Body: "Bu uygulamanın başka bir penceresinde veya sekmesinde sohbetler, ayarlar ve oturum silindi. Bu pencereden artık hiçbir şey kaydedilmiyor; siz seçtiğinizde boşaltılan depolamadan yeniden başlayacak.",
      Restart: "Yeniden başla",
    },
  },
  Labels: {
    SessionMenu: "Sohbet menüsü",
    Account: "Hesap",
    CopyCode: "Kodu kopyala",
    DrawDiagram: "Diyagramı çiz",
    ShowMore: (left: string) => `Daha fazla göster (kalan karakter: ${left})`,
  },
  Notices: {
    SignOutUntold:
      "Bu cihazda oturum kapatıldı, ancak sunucuya bildirilemedi: oturum orada süresi dolana kadar geçerli kalır.",
    ChunkFailed: "Uygulamanın bu bölümü yüklenemedi. Bağlantınızı kontrol edip tekrar deneyin.",
    SignInUnanswered: (seconds: string) => `Oturum açma hizmeti ${seconds} sn içinde yanıt vermedi`,
    LocalModeUnavailable: (name: string) =>
      `"${name}" bu cihazda yanıt verir ve burada yeniden başlatılamaz. Metniniz hiçbir yere gönderilmedi ve giriş alanında duruyor. Devam etmek için komut paletinden (Ctrl+K) aracı veya modu yeniden seçin.`,
    ModeImport: {
      TooLarge: "Dosya, bir mod dosyası olamayacak kadar büyük.",
      NotJson: "Dosya bir JSON dosyası değil.",
      NoModes: "Dosyada hiç mod yok.",
      Imported: (added: number, skipped: number) =>
        `İçe aktarılan mod: ${added}${skipped ? `; atlanan giriş: ${skipped}.` : "."}`,
      NotKept: (n: number) =>
        `İçe aktarılan mod: ${n}, ancak depolama alanı dolu olduğu için saklanamadı. Bu pencere kapanınca kaybolacak.`,
      Unreadable: "Dosya okunamadı.",
    },
  },
};
