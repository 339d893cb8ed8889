import type { PartialLocaleTable } from "./locale-table";

export const id: PartialLocaleTable = {
  WIP: "Segera Hadir...",
  Error: {
    Unauthorized: "Silakan [masuk](/#/auth) terlebih dahulu",
  },
  Auth: {
    Title: "Masuk",
    Tips: "Silakan masuk dengan akun Anda",
    SubTips: "Atau masukkan Kunci API Layanan AI Anda",
    Input: "email",
    Confirm: "Konfirmasi",
    Logout: "Keluar",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count} pesan`,
  },
  Chat: {
    MessageCount: (n) => `${n} pesan`,
    Actions: {
      ChatList: "Buka Daftar Obrolan",
      CompressedHistory: "Prompt Memori Riwayat yang Dipadatkan",
      Export: "Ekspor Semua Pesan sebagai Markdown",
      Copy: "Salin",
      Stop: "Hentikan",
      Retry: "Coba Lagi",
      Pin: "Sematkan",
      PinToastContent: "1 pesan disematkan ke prompt kontekstual",
      PinToastAction: "Lihat",
      Delete: "Hapus",
      Edit: "Ubah",
    },
    Commands: {
      new: "Mulai obrolan baru",
      next: "Obrolan Berikutnya",
      prev: "Obrolan Sebelumnya",
      clear: "Bersihkan Konteks",
      del: "Hapus Obrolan",
    },
    InputActions: {
      Stop: "Hentikan",
      ToBottom: "Ke bawah",
      Theme: {
        auto: "Otomatis",
        light: "Tema Terang",
        dark: "Tema Gelap",
      },
      Prompt: "Prompt",
      Modes: "Mode",
      ClearContext: "Bersihkan Konteks",
      Settings: "Pengaturan",
    },
    Rename: "Ganti Nama Obrolan",
    Typing: "Mengetik…",
    Input: (submitKey) =>
      `${submitKey} untuk mengirim${submitKey === "Enter" ? ", Shift + Enter untuk baris baru" : ""}`,
    Send: "Kirim",
    Config: {
      Reset: "Kembalikan ke Bawaan",
      SaveAs: "Simpan sebagai Mode",
    },
  },
  Export: {
    Title: "Ekspor Pesan",
    Copy: "Salin",
    Download: "Unduh",
    CardScaled: (percent) =>
      `Kartu terlalu tinggi untuk satu gambar: akan disimpan pada ${percent}% dari ukurannya dan mungkin sulit dibaca. Pilih lebih sedikit pesan agar tetap berukuran penuh. Tetap simpan?`,
    UserMessage: "Pengguna",
    SystemMessage: "AI",
    Share: "Bagikan ke ShareGPT",
    Format: {
      Title: "Format Ekspor",
      SubTitle: "Markdown atau Gambar PNG",
    },
    IncludeContext: {
      Title: "Sertakan Konteks",
      SubTitle: "Ekspor prompt konteks dalam mode atau tidak",
    },
    Steps: {
      Select: "Pilih",
      Preview: "Pratinjau",
    },
  },
  Select: {
    Search: "Cari",
    All: "Pilih Semua",
    Latest: "Pilih Terbaru",
    Clear: "Bersihkan",
  },
  Memory: {
    Title: "Prompt Memori",
    EmptyContent: "Belum ada apa-apa.",
    Send: "Kirim Memori",
    Copy: "Salin Memori",
    Reset: "Atur Ulang Sesi",
    ResetConfirm:
      "Mengatur ulang akan menghapus riwayat percakapan saat ini dan memori yang tersimpan. Yakin ingin mengatur ulang?",
  },
  Home: {
    NewChat: "Obrolan Baru",
    DeleteChat: "Yakin ingin menghapus percakapan yang dipilih?",
    DeleteToast: "Obrolan Dihapus",
    Revert: "Urungkan",
  },
  Settings: {
    Title: "Pengaturan",
    SubTitle: "Semua Pengaturan",
    Danger: {
      Reset: {
        Title: "Atur Ulang Semua Pengaturan",
        SubTitle: "Kembalikan semua pengaturan ke bawaan",
        Action: "Atur Ulang",
        Confirm: "Yakin ingin mengembalikan semua pengaturan ke bawaan?",
      },
      Clear: {
        Title: "Hapus Semua Data",
        SubTitle: "Hapus semua pesan dan pengaturan",
        Action: "Hapus",
        Confirm: "Yakin ingin menghapus semua pesan dan pengaturan?",
      },
    },
    Lang: {
      Name: "Bahasa",
      All: "Semua Bahasa",
    },
    Avatar: "Avatar",
    FontSize: {
      Title: "Ukuran Huruf",
      SubTitle: "Sesuaikan ukuran huruf isi obrolan",
    },
    InjectSystemPrompts: {
      Title: "Sisipkan Prompt Sistem",
      SubTitle: "Sisipkan prompt sistem global ke setiap permintaan",
    },
    InputMode: {
      Title: "Mode Masukan",
      SubTitle: "Pesan terbaru akan diisikan ke mode ini",
    },
    Update: {
      Version: (version) => `Versi: ${version}`,
      IsLatest: "Versi terbaru",
      CheckUpdate: "Periksa Pembaruan",
      IsChecking: "Memeriksa pembaruan...",
      FoundUpdate: (version) => `Ditemukan versi baru: ${version}`,
      GoToUpdate: "Perbarui",
    },
    SendKey: "Tombol Kirim",
    Theme: "Tema",
    TightBorder: "Bingkai Rapat",
    SendPreviewBubble: {
      Title: "Gelembung Pratinjau",
      SubTitle: "Pratinjau Markdown di dalam gelembung",
    },
    AutoGenerateTitle: {
      Title: "Buat Judul Otomatis",
      SubTitle: "Buat judul yang sesuai berdasarkan isi percakapan",
    },
    Mode: {
      Splash: {
        Title: "Layar Pembuka Mode",
        SubTitle: "Tampilkan layar pilihan mode sebelum memulai obrolan baru",
      },
      Builtin: {
        Title: "Sembunyikan Mode Bawaan",
        SubTitle: "Sembunyikan mode bawaan di daftar mode",
      },
    },
    Prompt: {
      Disable: {
        Title: "Nonaktifkan pelengkapan otomatis",
        SubTitle: "Ketik / untuk memicu pelengkapan otomatis",
      },
      List: "Daftar Prompt",
      ListCount: (builtIn, user) => `${builtIn} bawaan, ${user} buatan pengguna`,
      Edit: "Ubah",
      Modal: {
        Title: "Daftar Prompt",
        Add: "Tambah",
        Search: "Cari Prompt",
      },
      EditModal: {
        Title: "Ubah Prompt",
      },
    },
    HistoryCount: {
      Title: "Jumlah Pesan Terlampir",
      SubTitle: "Jumlah pesan terkirim yang dilampirkan pada setiap permintaan",
    },
    CompressThreshold: {
      Title: "Ambang Pemadatan Riwayat",
      SubTitle: "Riwayat dipadatkan jika panjang pesan yang belum dipadatkan melebihi nilai ini",
    },
    Token: {
      Title: "Kunci API",
      SubTitle: "Gunakan kunci API Anda sendiri untuk akses yang lebih luas",
      Placeholder: "Kunci API Layanan AI",
    },
    Usage: {
      Title: "Saldo Akun",
      SubTitle: (used, subscription) => `Terpakai bulan ini $${used}, langganan $${subscription}`,
      IsChecking: "Memeriksa...",
      Check: "Periksa",
      NoAccess: "Masukkan Kunci API untuk memeriksa saldo",
    },
    Endpoint: {
      Title: "Endpoint",
      SubTitle: "Endpoint kustom harus diawali dengan http(s)://",
    },
    Model: "Model",
    Temperature: {
      Title: "Temperatur",
      SubTitle: "Nilai yang lebih besar membuat keluaran lebih acak",
    },
    TopP: {
      Title: "Top P",
      SubTitle: "Jangan ubah nilai ini bersamaan dengan temperatur",
    },
    MaxTokens: {
      Title: "Token Maksimum",
      SubTitle: "Panjang maksimum token masukan dan token yang dihasilkan",
    },
    PresencePenalty: {
      Title: "Penalti Kehadiran",
      SubTitle: "Nilai yang lebih besar meningkatkan kemungkinan membahas topik baru",
    },
    FrequencyPenalty: {
      Title: "Penalti Frekuensi",
      SubTitle: "Nilai yang lebih besar mengurangi kemungkinan mengulang baris yang sama",
    },
  },
  Store: {
    DefaultTopic: "Percakapan Baru",
    BotHello: "Halo! Ada yang bisa saya bantu?",
    Error: "Terjadi kesalahan, silakan coba lagi nanti.",
    Prompt: {
      History: (memory) => `Ini adalah ringkasan riwayat obrolan sebagai pengingat: ${memory}`,
      Topic:
        "Buatlah judul empat sampai lima kata yang merangkum percakapan kita tanpa kalimat pembuka, tanda baca, tanda kutip, titik, simbol, atau teks tambahan. Hapus tanda kutip yang mengapitnya.",
      Summarize:
        "Ringkas diskusi ini secara singkat dalam 200 kata atau kurang untuk digunakan sebagai konteks selanjutnya.",
    },
  },
  Copy: {
    Success: "Disalin ke papan klip",
    Failed: "Gagal menyalin, mohon beri izin akses ke papan klip",
  },
  Download: {
    Success: "Konten telah diunduh ke direktori Anda.",
    Failed: "Unduhan gagal.",
  },
  Context: {
    Toast: (n) => `Dengan ${n} prompt kontekstual`,
    Edit: "Pengaturan Obrolan Saat Ini",
    Add: "Tambah Prompt",
    Clear: "Konteks Dibersihkan",
    Revert: "Urungkan",
  },
  Plugin: {
    Name: "Plugin",
  },
  FineTuned: {
    Sysmessage: "Anda adalah asisten yang",
  },
  Mode: {
    Name: "Mode",
    Page: {
      Title: "Mode",
      SubTitle: (n) => `${n} mode`,
      Search: "Cari Mode",
      Create: "Mode baru",
    },
    Item: {
      Info: (n) => `${n} prompt`,
      Chat: "Obrolan",
      View: "Lihat",
      Edit: "Ubah",
      Delete: "Hapus",
      DeleteConfirm: "Yakin ingin menghapus?",
    },
    EditModal: {
      Title: (readOnly) => `Ubah Mode ${readOnly ? "(hanya baca)" : ""}`,
      Download: "Unduh",
      Clone: "Gandakan",
    },
    Config: {
      NameLimit: (max) => `Paling banyak ${max} karakter`,
      Avatar: "Avatar Bot",
      Name: "Nama Bot",
      HideContext: {
        Title: "Sembunyikan Prompt Konteks",
        SubTitle: "Jangan tampilkan prompt konteks di obrolan",
      },
      Share: {
        Title: "Bagikan Mode Ini",
        SubTitle: "Buat tautan ke mode ini",
        Action: "Salin Tautan",
      },
    },
  },
  NewChat: {
    Return: "Kembali",
    Skip: "Langsung Mulai",
    Title: "Pilih Mode",
    SubTitle: "Mengobrol dengan Jiwa di balik Mode",
    More: "Temukan Lainnya",
    NotShow: "Jangan Tampilkan Lagi",
    ConfirmNoShow: "Yakin ingin menonaktifkan? Anda dapat mengaktifkannya lagi di pengaturan nanti.",
  },
  UI: {
    Confirm: "Konfirmasi",
    Cancel: "Batal",
    Close: "Tutup",
    Create: "Buat",
    Edit: "Ubah",
  },
  Exporter: {
    Model: "Model",
    Messages: "Pesan",
    Topic: "Topik",
    Time: "Waktu",
  },
  URLCommand: {
    Settings: "Terdeteksi pengaturan dari URL, terapkan sekarang?",
  },
  Storage: {
    Unsaved: {
      Title: "Perubahan terbaru tidak tersimpan",
      Body: "Penyimpanan aplikasi ini penuh: perubahan hanya ada di jendela ini dan akan hilang saat jendela ditutup. Ekspor percakapan Anda, atau hapus percakapan lama untuk memberi ruang.",
      Export: "Ekspor percakapan, mode, dan prompt",
      DeleteOldest: "Hapus percakapan terlama",
      DeleteOldestConfirm: (topic: string) => `Hapus percakapan terlama, "${topic}"?`,
      Retry: "Coba lagi",
    },
    Refused: {
      Title: "Tidak ada yang disimpan",
      Body: "Browser ini menolak memberi aplikasi tempat penyimpanan (data situs mungkin diblokir): percakapan, pengaturan, dan status masuk hanya ada di jendela ini dan hilang saat jendela ditutup. Ekspor apa yang ingin Anda simpan.",
    },
    Unreadable: {
      Title: "Percakapan yang tersimpan tidak dapat dibaca",
      Body: "Mungkin rusak, atau ditulis oleh versi lain aplikasi ini. Percakapan tetap tersimpan apa adanya, dan tidak ada yang baru disimpan di atasnya sampai Anda memilih: ekspor teks yang tersimpan, lalu mulai menyimpan lagi (teks itu juga disimpan terpisah).",
      Export: "Ekspor teks tersimpan",
      StartSaving: "Sisihkan dan mulai menyimpan",
    },
    ClearedElsewhere: {
      Title: "Semua data telah dihapus di jendela lain",
      Body: "Percakapan, pengaturan, dan proses masuk telah dihapus di jendela atau tab lain dari aplikasi ini. Tidak ada lagi yang disimpan dari jendela ini; jendela ini mulai lagi dari penyimpanan yang sudah dikosongkan saat Anda memilihnya.",
      Restart: "Mulai lagi",
    },
  },
  Labels: {
    SessionMenu: "Menu percakapan",
    Account: "Akun",
    CopyCode: "Salin kode",
    DrawDiagram: "Gambar diagram",
    ShowMore: (left: string) => `Tampilkan lebih banyak (sisa karakter: ${left})`,
  },
  Notices: {
    SignOutUntold:
      "Anda telah keluar di perangkat ini, tetapi server tidak dapat diberi tahu: sesi masuk tetap berlaku di sana hingga kedaluwarsa.",
    ChunkFailed: "Bagian aplikasi ini tidak dapat dimuat. Periksa koneksi lalu coba lagi.",
    SignInUnanswered: (seconds: string) => `Layanan masuk tidak menjawab dalam ${seconds} detik`,
    LocalModeUnavailable: (name: string) =>
      `"${name}" menjawab di perangkat ini dan tidak dapat dijalankan lagi di sini. Teks Anda tidak dikirim ke mana pun dan tetap ada di kolom input. Pilih lagi alat atau mode dari palet perintah (Ctrl+K) untuk melanjutkan.`,
    ModeImport: {
      TooLarge: "Berkas terlalu besar untuk menjadi berkas mode.",
      NotJson: "Berkas ini bukan berkas JSON.",
      NoModes: "Berkas ini tidak berisi mode.",
      Imported: (added: number, skipped: number) =>
        `Mode diimpor: ${added}${skipped ? `; entri dilewati: ${skipped}.` : "."}`,
      NotKept: (n: number) =>
        `Mode diimpor: ${n}, tetapi tidak dapat disimpan karena penyimpanan penuh. Mode tersebut akan hilang saat jendela ini ditutup.`,
      Unreadable: "Berkas tidak dapat dibaca.",
    },
  },
};
