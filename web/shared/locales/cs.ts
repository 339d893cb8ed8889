import type { PartialLocaleTable } from "./locale-table";

// Czech counts: 1, 2-4, and everything else take different word forms.
function plural(n: number, one: string, few: string, many: string): string {
  if (n === 1) return one;
  if (n >= 2 && n <= 4) return few;
  return many;
}

export const cs: PartialLocaleTable = {
  WIP: "Již brzy...",
  Error: {
    Unauthorized: "Prosím [přihlaste se](/#/auth)",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count} ${plural(count, "zpráva", "zprávy", "zpráv")}`,
  },
  Chat: {
    MessageCount: (n) => `${n} ${plural(n, "zpráva", "zprávy", "zpráv")}`,
    Actions: {
      ChatList: "Přejít na seznam chatů",
      CompressedHistory: "Komprimovaná paměť historie",
      Export: "Exportovat všechny zprávy jako Markdown",
      Copy: "Kopírovat",
      Stop: "Zastavit",
      Retry: "Zkusit znovu",
      Delete: "Smazat",
    },
    Rename: "Přejmenovat chat",
    Typing: "Píše…",
    Input: (submitKey) => `${submitKey} pro odeslání${submitKey === "Enter" ? ", Shift + Enter pro nový řádek" : ""}`,
    Send: "Odeslat",
    Config: {
      Reset: "Obnovit výchozí",
      SaveAs: "Uložit jako režim",
    },
  },
  Export: {
    Title: "Exportovat zprávy",
    Copy: "Kopírovat",
    Download: "Stáhnout",
    CardScaled: (percent) =>
      `Karta je na jeden obrázek příliš vysoká: uloží se zmenšená na ${percent} % své velikosti a může být špatně čitelná. Pro plnou velikost vyberte méně zpráv. Přesto uložit?`,
    UserMessage: "Uživatel",
    SystemMessage: "AI",
  },
  Memory: {
    Title: "Paměť",
    EmptyContent: "Zatím nic.",
    Send: "Odesílat paměť",
    Copy: "Kopírovat paměť",
    Reset: "Obnovit relaci",
    ResetConfirm: "Obnovení smaže historii aktuální konverzace i nashromážděnou paměť. Opravdu chcete pokračovat?",
  },
  Home: {
    NewChat: "Nový chat",
    DeleteChat: "Opravdu smazat vybranou konverzaci?",
    DeleteToast: "Chat smazán",
    Revert: "Vrátit",
  },
  Settings: {
    Title: "Nastavení",
    SubTitle: "Všechna nastavení",
    Lang: {
      Name: "Jazyk",
      All: "Všechny jazyky",
    },
    Avatar: "Avatar",
    FontSize: {
      Title: "Velikost písma",
      SubTitle: "Upravit velikost písma v chatu",
    },
    InjectSystemPrompts: {
      Title: "Vkládat systémové pokyny",
      SubTitle: "Ke každému požadavku přidat globální systémový pokyn",
    },
    Update: {
      Version: (version) => `Verze: ${version}`,
      IsLatest: "Nejnovější verze",
      CheckUpdate: "Zkontrolovat aktualizace",
      IsChecking: "Kontroluji aktualizace...",
      FoundUpdate: (version) => `Nalezena nová verze: ${version}`,
      GoToUpdate: "Aktualizovat",
    },
    SendKey: "Klávesa pro odeslání",
    Theme: "Motiv",
    TightBorder: "Úzký okraj",
    SendPreviewBubble: {
      Title: "Náhled v bublině",
      SubTitle: "Zobrazit náhled Markdownu v bublině",
    },
    Mode: {
      Splash: {
        Title: "Úvodní obrazovka režimů",
        SubTitle: "Před novým chatem zobrazit výběr režimu",
      },
    },
    Prompt: {
      Disable: {
        Title: "Vypnout automatické doplňování",
        SubTitle: "Napište / pro spuštění automatického doplňování",
      },
      List: "Seznam pokynů",
      ListCount: (builtIn, user) => `${builtIn} vestavěných, ${user} vlastních`,
      Edit: "Upravit",
      Modal: {
        Title: "Seznam pokynů",
        Add: "Přidat",
        Search: "Hledat pokyny",
      },
      EditModal: {
        Title: "Upravit pokyn",
      },
    },
    HistoryCount: {
      Title: "Počet přiložených zpráv",
      SubTitle: "Kolik odeslaných zpráv se přikládá ke každému požadavku",
    },
    CompressThreshold: {
      Title: "Práh komprese historie",
      SubTitle: "Komprimuje se, když délka nekomprimovaných zpráv překročí tuto hodnotu",
    },
    Token: {
      Title: "API klíč",
      SubTitle: "Použijte vlastní API klíč pro rozšířený přístup",
      Placeholder: "API klíč služby AI",
    },
    Usage: {
      Title: "Zůstatek účtu",
      SubTitle: (used, subscription) => `Tento měsíc využito $${used}, předplatné $${subscription}`,
      IsChecking: "Kontroluji...",
      Check: "Zkontrolovat",
      NoAccess: "Zadejte API klíč pro kontrolu zůstatku",
    },
    Model: "Model",
    Temperature: {
      Title: "Teplota",
      SubTitle: "Vyšší hodnota dává náhodnější odpovědi",
    },
    MaxTokens: {
      Title: "Maximum tokenů",
      SubTitle: "Největší délka vstupních a vygenerovaných tokenů",
    },
    PresencePenalty: {
      Title: "Penalizace přítomnosti",
      SubTitle: "Vyšší hodnota zvyšuje šanci, že se začne mluvit o nových tématech",
    },
    FrequencyPenalty: {
      Title: "Penalizace četnosti",
      SubTitle: "Vyšší hodnota snižuje šanci, že se bude opakovat stejný řádek",
    },
  },
  Store: {
    DefaultTopic: "Nová konverzace",
    BotHello: "Ahoj! Jak vám mohu pomoci?",
    Error: "Něco se pokazilo, zkuste to prosím později.",
    Prompt: {
      History: (memory) => `Toto je shrnutí dosavadní konverzace pro připomenutí: ${memory}`,
      Topic:
        "Vytvoř název o čtyřech až pěti slovech, který shrnuje naši konverzaci, bez úvodu, interpunkce, uvozovek, teček, symbolů či dalšího textu. Odstraň uvozovky kolem názvu.",
      Summarize: "Stručně shrň diskusi nejvýše do 200 slov, aby sloužila jako kontext pro další rozhovor.",
    },
  },
  Copy: {
    Success: "Zkopírováno do schránky",
    Failed: "Kopírování selhalo, povolte prosím přístup ke schránce",
  },
  Context: {
    Toast: (n) => `Kontextové pokyny: ${n}`,
    Edit: "Nastavení aktuálního chatu",
    Add: "Přidat pokyn",
  },
  Plugin: {
    Name: "Plugin",
  },
  FineTuned: {
    Sysmessage: "Jsi asistent, který",
  },
  Mode: {
    Name: "Režim",
    Page: {
      Title: "Režimy",
      SubTitle: (n) => `${n} ${plural(n, "režim", "režimy", "režimů")}`,
      Search: "Hledat režimy",
      Create: "Nový režim",
    },
    Item: {
      Info: (n) => `${n} ${plural(n, "pokyn", "pokyny", "pokynů")}`,
      Chat: "Chatovat",
      View: "Zobrazit",
      Edit: "Upravit",
      Delete: "Smazat",
      DeleteConfirm: "Opravdu smazat?",
    },
    EditModal: {
      Title: (readOnly) => `Upravit režim ${readOnly ? "(jen pro čtení)" : ""}`,
      Download: "Stáhnout",
      Clone: "Duplikovat",
    },
    Config: {
      NameLimit: (max) => `Nejvýše ${max} znaků`,
      Avatar: "Avatar bota",
      Name: "Jméno bota",
    },
  },
  NewChat: {
    Return: "Zpět",
    Skip: "Rovnou začít",
    Title: "Vyberte režim",
    SubTitle: "Povídejte si s duší, která se skrývá za režimem",
    More: "Najít další",
    NotShow: "Už nezobrazovat",
    ConfirmNoShow: "Opravdu vypnout? Později to můžete znovu zapnout v nastavení.",
  },
  UI: {
    Confirm: "Potvrdit",
    Cancel: "Zrušit",
    Close: "Zavřít",
    Create: "Vytvořit",
    Edit: "Upravit",
  },
  Exporter: {
    Model: "Model",
    Messages: "Zprávy",
    Topic: "Téma",
    Time: "Čas",
  },
  Storage: {
    Unsaved: {
      Title: "Poslední změny se neukládají",
      Body: "Úložiště této aplikace je plné: změny zůstávají jen v tomto okně a po jeho zavření se ztratí. Exportujte konverzace nebo smažte staré, abyste uvolnili místo.",
      Export: "Exportovat konverzace, režimy a pokyny",
      DeleteOldest: "Smazat nejstarší konverzaci",
      DeleteOldestConfirm: (topic: string) => `Smazat nejstarší konverzaci „${topic}“?`,
      Retry: "Zkusit znovu",
    },
    Refused: {
      Title: "Nic se neukládá",
      Body: "Tento prohlížeč aplikaci odepírá úložiště (data webu jsou možná blokována): konverzace, nastavení a přihlášení zůstávají jen v tomto okně a po jeho zavření zmizí. Exportujte, co si chcete ponechat.",
    },
    Unreadable: {
      Title: "Uložené konverzace nelze přečíst",
      Body: "Mohou být poškozené nebo zapsané jinou verzí aplikace. Zůstávají uložené tak, jak jsou, a nic nového se přes ně neuloží, dokud se nerozhodnete: exportujte uložený text a pak začněte znovu ukládat (text se také odloží stranou).",
      Export: "Exportovat uložený text",
      StartSaving: "Odložit stranou a začít ukládat",
    },
    ClearedElsewhere: {
      Title: "Všechna data byla vymazána v jiném okně",
      Body: "Konverzace, nastavení a přihlášení byly vymazány v jiném okně nebo kartě této aplikace. Z tohoto okna se už nic neuloží; až se rozhodnete, začne znovu z vymazaného úložiště.",
      Restart: "Začít znovu",
    },
  },
  Labels: {
    SessionMenu: "Nabídka konverzace",
    Account: "Účet",
    CopyCode: "Kopírovat kód",
    DrawDiagram: "Vykreslit diagram",
    ShowMore: (left: string) => `Zobrazit více (zbývá znaků: ${left})`,
  },
  Notices: {
    SignOutUntold:
      "Na tomto zařízení jste odhlášeni, ale server se to nedozvěděl: přihlášení tam zůstává platné, dokud nevyprší.",
    ChunkFailed: "Tuto část aplikace se nepodařilo načíst. Zkontrolujte připojení a zkuste to znovu.",
    SignInUnanswered: (seconds: string) => `Přihlašovací služba neodpověděla do ${seconds} s`,
    LocalModeUnavailable: (name: string) =>
      `„${name}“ odpovídá na tomto zařízení a zde jej nelze znovu spustit. Text nebyl nikam odeslán a zůstává v poli pro zadání. Chcete-li pokračovat, vyberte nástroj nebo režim znovu v paletě příkazů (Ctrl+K).`,
    ModeImport: {
      TooLarge: "Soubor je příliš velký na to, aby byl souborem režimů.",
      NotJson: "Soubor není soubor JSON.",
      NoModes: "Soubor neobsahuje žádné režimy.",
      Imported: (added: number, skipped: number) =>
        `Importováno režimů: ${added}${skipped ? `; přeskočeno položek: ${skipped}.` : "."}`,
      NotKept: (n: number) =>
        `Importováno režimů: ${n}, ale nepodařilo se je uchovat: úložiště je plné. Po zavření tohoto okna se ztratí.`,
      Unreadable: "Soubor se nepodařilo přečíst.",
    },
  },
};
