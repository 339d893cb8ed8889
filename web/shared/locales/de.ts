import type { PartialLocaleTable } from "./locale-table";

export const de: PartialLocaleTable = {
  WIP: "Demnächst verfügbar...",
  Error: {
    Unauthorized: "Bitte [melde dich an](/#/auth)",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count} Nachrichten`,
  },
  Chat: {
    MessageCount: (n) => `${n} Nachricht${n > 1 ? "en" : ""}`,
    Actions: {
      ChatList: "Zur Chatliste",
      CompressedHistory: "Komprimierter Verlauf als Gedächtnis",
      Export: "Alle Nachrichten als Markdown exportieren",
      Copy: "Kopieren",
      Stop: "Stopp",
      Retry: "Erneut versuchen",
      Delete: "Löschen",
    },
    Rename: "Chat umbenennen",
    Typing: "Schreibt…",
    Input: (submitKey) => `${submitKey} zum Senden${submitKey === "Enter" ? ", Shift + Enter für Zeilenumbruch" : ""}`,
    Send: "Senden",
    Config: {
      Reset: "Auf Standard zurücksetzen",
      SaveAs: "Als Modus speichern",
    },
  },
  Export: {
    Title: "Nachrichten exportieren",
    Copy: "Kopieren",
    Download: "Herunterladen",
    CardScaled: (percent) =>
      `Die Karte ist für ein Bild zu hoch: Sie wird auf ${percent} % ihrer Größe verkleinert gespeichert und ist dann womöglich schwer lesbar. Wähle weniger Nachrichten, um die volle Größe zu behalten. Trotzdem speichern?`,
    UserMessage: "Benutzer",
    SystemMessage: "KI",
  },
  Memory: {
    Title: "Gedächtnis",
    EmptyContent: "Noch nichts vorhanden.",
    Send: "Gedächtnis senden",
    Copy: "Gedächtnis kopieren",
    Reset: "Sitzung zurücksetzen",
    ResetConfirm:
      "Das Zurücksetzen löscht den aktuellen Gesprächsverlauf und das gesammelte Gedächtnis. Wirklich zurücksetzen?",
  },
  Home: {
    NewChat: "Neuer Chat",
    DeleteChat: "Das ausgewählte Gespräch wirklich löschen?",
    DeleteToast: "Chat gelöscht",
    Revert: "Rückgängig",
  },
  Settings: {
    Title: "Einstellungen",
    SubTitle: "Alle Einstellungen",
    Lang: {
      Name: "Sprache",
      All: "Alle Sprachen",
    },
    Avatar: "Avatar",
    FontSize: {
      Title: "Schriftgröße",
      SubTitle: "Schriftgröße des Chatinhalts anpassen",
    },
    InjectSystemPrompts: {
      Title: "System-Prompts einfügen",
      SubTitle: "Jeder Anfrage einen globalen System-Prompt voranstellen",
    },
    Update: {
      Version: (version) => `Version: ${version}`,
      IsLatest: "Neueste Version",
      CheckUpdate: "Nach Updates suchen",
      IsChecking: "Suche nach Updates...",
      FoundUpdate: (version) => `Neue Version gefunden: ${version}`,
      GoToUpdate: "Aktualisieren",
    },
    SendKey: "Sendetaste",
    Theme: "Design",
    TightBorder: "Schmaler Rand",
    SendPreviewBubble: {
      Title: "Vorschau-Blase",
      SubTitle: "Markdown in der Blase als Vorschau zeigen",
    },
    Mode: {
      Splash: {
        Title: "Modus-Startbildschirm",
        SubTitle: "Vor einem neuen Chat einen Modus-Startbildschirm zeigen",
      },
    },
    Prompt: {
      Disable: {
        Title: "Autovervollständigung deaktivieren",
        SubTitle: "/ eingeben, um die Autovervollständigung auszulösen",
      },
      List: "Prompt-Liste",
      ListCount: (builtIn, user) => `${builtIn} eingebaut, ${user} benutzerdefiniert`,
      Edit: "Bearbeiten",
      Modal: {
        Title: "Prompt-Liste",
        Add: "Hinzufügen",
        Search: "Prompts durchsuchen",
      },
      EditModal: {
        Title: "Prompt bearbeiten",
      },
    },
    HistoryCount: {
      Title: "Anzahl angehängter Nachrichten",
      SubTitle: "Anzahl der gesendeten Nachrichten, die jeder Anfrage beiliegen",
    },
    CompressThreshold: {
      Title: "Schwelle für Verlaufskomprimierung",
      SubTitle: "Komprimiert, sobald unkomprimierte Nachrichten länger als dieser Wert sind",
    },
    Token: {
      Title: "API-Schlüssel",
      SubTitle: "Eigenen API-Schlüssel für erweiterten Zugang verwenden",
      Placeholder: "API-Schlüssel des KI-Dienstes",
    },
    Usage: {
      Title: "Kontostand",
      SubTitle: (used, subscription) => `Diesen Monat verbraucht $${used}, Abonnement $${subscription}`,
      IsChecking: "Wird geprüft...",
      Check: "Prüfen",
      NoAccess: "API-Schlüssel eingeben, um den Kontostand zu prüfen",
    },
    Model: "Modell",
    Temperature: {
      Title: "Temperatur",
      SubTitle: "Ein höherer Wert macht die Antworten zufälliger",
    },
    MaxTokens: {
      Title: "Maximale Tokens",
      SubTitle: "Höchstlänge aus Eingabe-Tokens und erzeugten Tokens",
    },
    PresencePenalty: {
      Title: "Präsenzstrafe",
      SubTitle: "Ein höherer Wert macht neue Themen wahrscheinlicher",
    },
    FrequencyPenalty: {
      Title: "Häufigkeitsstrafe",
      SubTitle: "Ein höherer Wert macht Wiederholungen derselben Zeile unwahrscheinlicher",
    },
  },
  Store: {
    DefaultTopic: "Neues Gespräch",
    BotHello: "Hallo! Wie kann ich dir helfen?",
    Error: "Etwas ist schiefgelaufen, bitte versuche es später noch einmal.",
    Prompt: {
      History: (memory) => `Dies ist eine Zusammenfassung des bisherigen Chatverlaufs: ${memory}`,
      Topic:
        "Erstelle einen Titel aus vier bis fünf Wörtern, der unser Gespräch zusammenfasst, ohne Einleitung, Satzzeichen, Anführungszeichen, Punkte, Symbole oder weiteren Text. Entferne umschließende Anführungszeichen.",
      Summarize: "Fasse das Gespräch kurz in höchstens 200 Wörtern zusammen, als Prompt für den weiteren Kontext.",
    },
  },
  Copy: {
    Success: "In die Zwischenablage kopiert",
    Failed: "Kopieren fehlgeschlagen, bitte Zugriff auf die Zwischenablage erlauben",
  },
  Context: {
    Toast: (n) => `Mit ${n} Kontext-Prompts`,
    Edit: "Einstellungen dieses Chats",
    Add: "Prompt hinzufügen",
  },
  Plugin: {
    Name: "Plugin",
  },
  FineTuned: {
    Sysmessage: "Du bist ein Assistent, der",
  },
  Mode: {
    Name: "Modus",
    Page: {
      Title: "Modi",
      SubTitle: (n) => `${n} Modi`,
      Search: "Modi durchsuchen",
      Create: "Neuer Modus",
    },
    Item: {
      Info: (n) => `${n} Prompts`,
      Chat: "Chatten",
      View: "Ansehen",
      Edit: "Bearbeiten",
      Delete: "Löschen",
      DeleteConfirm: "Wirklich löschen?",
    },
    EditModal: {
      Title: (readOnly) => `Modus bearbeiten ${readOnly ? "(schreibgeschützt)" : ""}`,
      Download: "Herunterladen",
      Clone: "Duplizieren",
    },
    Config: {
      NameLimit: (max) => `Höchstens ${max} Zeichen`,
      Avatar: "Bot-Avatar",
      Name: "Bot-Name",
    },
  },
  NewChat: {
    Return: "Zurück",
    Skip: "Einfach starten",
    Title: "Wähle einen Modus",
    SubTitle: "Chatte mit der Seele hinter dem Modus",
    More: "Mehr entdecken",
    NotShow: "Nicht mehr anzeigen",
    ConfirmNoShow: "Wirklich ausschalten? Du kannst es später in den Einstellungen wieder einschalten.",
  },
  UI: {
    Confirm: "Bestätigen",
    Cancel: "Abbrechen",
    Close: "Schließen",
    Create: "Erstellen",
    Edit: "Bearbeiten",
  },
  Exporter: {
    Model: "Modell",
    Messages: "Nachrichten",
    Topic: "Thema",
    Time: "Zeit",
  },
  Storage: {
    Unsaved: {
      Title: "Letzte Änderungen werden nicht gespeichert",
      Body: "Der Speicher dieser App ist voll: Änderungen bleiben nur in diesem Fenster erhalten und gehen beim Schließen verloren. Exportieren Sie Ihre Unterhaltungen oder löschen Sie alte, um Platz zu schaffen.",
      Export: "Unterhaltungen, Modi und Prompts exportieren",
      DeleteOldest: "Älteste Unterhaltung löschen",
      DeleteOldestConfirm: (topic: string) => `Die älteste Unterhaltung „${topic}“ löschen?`,
      Retry: "Erneut versuchen",
    },
    Refused: {
      Title: "Nichts wird gespeichert",
      Body: "Dieser Browser verweigert der App ihren Speicher (vielleicht sind Websitedaten blockiert): Unterhaltungen, Einstellungen und die Anmeldung bleiben nur in diesem Fenster und gehen beim Schließen verloren. Exportieren Sie, was Sie behalten möchten.",
    },
    Unreadable: {
      Title: "Ihre gespeicherten Unterhaltungen konnten nicht gelesen werden",
      Body: "Sie sind vielleicht beschädigt oder von einer anderen Version der App geschrieben. Sie bleiben gespeichert, wie sie sind, und nichts Neues wird darüber gespeichert, bis Sie wählen: Exportieren Sie den gespeicherten Text und speichern Sie dann wieder (der Text wird auch beiseitegelegt).",
      Export: "Gespeicherten Text exportieren",
      StartSaving: "Beiseitelegen und wieder speichern",
    },
    ClearedElsewhere: {
      Title: "Alle Daten wurden in einem anderen Fenster gelöscht",
      Body: "Unterhaltungen, Einstellungen und die Anmeldung wurden in einem anderen Fenster oder Tab dieser App gelöscht. Aus diesem Fenster wird nichts mehr gespeichert; es beginnt mit dem geleerten Speicher neu, wenn Sie es wählen.",
      Restart: "Neu beginnen",
    },
  },
  Labels: {
    SessionMenu: "Menü der Unterhaltung",
    Account: "Konto",
    CopyCode: "Code kopieren",
    DrawDiagram: "Diagramm zeichnen",
    ShowMore: (left: string) => `Mehr anzeigen (übrige Zeichen: ${left})`,
  },
  Notices: {
    SignOutUntold:
      "Auf diesem Gerät abgemeldet, aber der Server konnte nicht benachrichtigt werden: Die Anmeldung bleibt dort bis zu ihrem Ablauf gültig.",
    ChunkFailed:
      "Dieser Teil der App konnte nicht geladen werden. Prüfen Sie die Verbindung und versuchen Sie es erneut.",
    SignInUnanswered: (seconds: string) => `Der Anmeldedienst hat nicht innerhalb von ${seconds} s geantwortet`,
    LocalModeUnavailable: (name: string) =>
      `„${name}“ antwortet auf diesem Gerät und kann hier nicht erneut gestartet werden. Der Text wurde nirgendwohin gesendet und bleibt im Eingabefeld. Wählen Sie das Werkzeug oder den Modus in der Befehlspalette (Ctrl+K) erneut, um fortzufahren.`,
    ModeImport: {
      TooLarge: "Die Datei ist zu groß für eine Modusdatei.",
      NotJson: "Die Datei ist keine JSON-Datei.",
      NoModes: "Die Datei enthält keine Modi.",
      Imported: (added: number, skipped: number) =>
        `Importierte Modi: ${added}${skipped ? `; übersprungene Einträge: ${skipped}.` : "."}`,
      NotKept: (n: number) =>
        `Importierte Modi: ${n}, sie konnten aber nicht gespeichert werden: Der Speicher ist voll. Sie gehen verloren, wenn dieses Fenster geschlossen wird.`,
      Unreadable: "Die Datei konnte nicht gelesen werden.",
    },
  },
};
