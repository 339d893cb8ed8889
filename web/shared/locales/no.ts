import type { PartialLocaleTable } from "./locale-table";

// Written in Nynorsk, the name the language select shows.
export const no: PartialLocaleTable = {
  WIP: "Kjem snart...",
  Error: {
    Unauthorized: "Ver venleg og [logg inn](/#/auth)",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count} meldingar`,
  },
  Chat: {
    MessageCount: (n) => `${n} melding${n > 1 ? "ar" : ""}`,
    Actions: {
      ChatList: "Gå til samtalelista",
      CompressedHistory: "Minne frå komprimert historikk",
      Export: "Eksporter alle meldingane som Markdown",
      Copy: "Kopier",
      Stop: "Stopp",
      Retry: "Prøv igjen",
      Delete: "Slett",
    },
    Rename: "Gi samtalen nytt namn",
    Typing: "Skriv…",
    Input: (submitKey) => `${submitKey} for å sende${submitKey === "Enter" ? ", Shift + Enter for ny linje" : ""}`,
    Send: "Send",
  },
  Export: {
    Title: "Eksporter meldingar",
    Copy: "Kopier",
    Download: "Last ned",
    CardScaled: (percent) =>
      `Kortet er for høgt for eitt bilete: det blir lagra i ${percent} % av storleiken og kan bli vanskeleg å lese. Vel færre meldingar for å halde full storleik. Lagre likevel?`,
    UserMessage: "Brukar",
    SystemMessage: "KI",
  },
  Memory: {
    Title: "Minne",
    EmptyContent: "Ingenting enno.",
    Send: "Send minnet",
    Copy: "Kopier minnet",
    Reset: "Nullstill økta",
    ResetConfirm:
      "Nullstilling slettar historikken i denne samtalen og minnet som er samla. Er du sikker på at du vil nullstille?",
  },
  Home: {
    NewChat: "Ny samtale",
    DeleteChat: "Vil du slette den valde samtalen?",
    DeleteToast: "Samtalen er sletta",
    Revert: "Angre",
  },
  Settings: {
    Title: "Innstillingar",
    SubTitle: "Alle innstillingar",
    Lang: {
      Name: "Språk",
    },
    Avatar: "Avatar",
    FontSize: {
      Title: "Skriftstorleik",
      SubTitle: "Juster skriftstorleiken i samtalen",
    },
    InjectSystemPrompts: {
      Title: "Legg til systemoppmoding",
      SubTitle: "Legg ei felles systemoppmoding til kvar førespurnad",
    },
    Update: {
      Version: (version) => `Versjon: ${version}`,
      IsLatest: "Nyaste versjon",
      CheckUpdate: "Sjå etter oppdatering",
      IsChecking: "Ser etter oppdatering...",
      FoundUpdate: (version) => `Fann ny versjon: ${version}`,
      GoToUpdate: "Oppdater",
    },
    SendKey: "Sendetast",
    Theme: "Tema",
    TightBorder: "Smal kant",
    Prompt: {
      Disable: {
        Title: "Slå av autofullføring",
        SubTitle: "Skriv / for å starte autofullføring",
      },
      List: "Oppmodingsliste",
      ListCount: (builtIn, user) => `${builtIn} innebygde, ${user} laga av brukaren`,
      Edit: "Rediger",
      Modal: {
        Title: "Oppmodingsliste",
        Add: "Legg til ei",
        Search: "Søk i oppmodingar",
      },
    },
    HistoryCount: {
      Title: "Tal på vedlagde meldingar",
      SubTitle: "Kor mange sende meldingar som blir lagde ved kvar førespurnad",
    },
    CompressThreshold: {
      Title: "Terskel for komprimering av historikk",
      SubTitle: "Komprimerer når ukomprimerte meldingar blir lengre enn denne verdien",
    },
    Token: {
      Title: "API-nøkkel",
      SubTitle: "Bruk din eigen API-nøkkel for utvida tilgang",
      Placeholder: "API-nøkkel for KI-tenesta",
    },
    Usage: {
      Title: "Saldo på kontoen",
      SubTitle: (used, subscription) => `Brukt denne månaden $${used}, abonnement $${subscription}`,
      IsChecking: "Sjekkar...",
      Check: "Sjekk",
      NoAccess: "Skriv inn API-nøkkelen for å sjekke saldoen",
    },
    Model: "Modell",
    Temperature: {
      Title: "Temperatur",
      SubTitle: "Ein høgare verdi gjer svara meir tilfeldige",
    },
    MaxTokens: {
      Title: "Maks tal på token",
      SubTitle: "Største lengd på inndata-token og genererte token",
    },
  },
  Store: {
    DefaultTopic: "Ny samtale",
    BotHello: "Hei! Korleis kan eg hjelpe deg?",
    Error: "Noko gjekk gale, prøv igjen seinare.",
    Prompt: {
      History: (memory) => `Dette er eit samandrag av samtalehistorikken til påminning: ${memory}`,
      Topic:
        "Lag ein tittel på fire til fem ord som oppsummerer samtalen vår, utan innleiing, teiknsetjing, hermeteikn, punktum, symbol eller anna tekst. Fjern hermeteikn rundt tittelen.",
      Summarize: "Oppsummer diskusjonen kort med høgst 200 ord, slik at det kan brukast som kontekst vidare.",
    },
  },
  Copy: {
    Success: "Kopiert til utklippstavla",
    Failed: "Kopieringa feila, gi løyve til å bruke utklippstavla",
  },
  Context: {
    Toast: (n) => `Med ${n} kontekstoppmodingar`,
    Edit: "Innstillingar for denne samtalen",
    Add: "Legg til ei oppmoding",
  },
  Exporter: {
    Model: "Modell",
    Messages: "Meldingar",
    Topic: "Emne",
    Time: "Tid",
  },
  Mode: {
    Config: {
      NameLimit: (max) => `Høgst ${max} teikn`,
    },
  },
  Storage: {
    Unsaved: {
      Title: "Dei siste endringane blir ikkje lagra",
      Body: "Lagringsplassen til appen er full: endringane finst berre i dette vindauget og går tapt når det blir lukka. Eksporter samtalane dine, eller slett gamle samtalar for å få plass.",
      Export: "Eksporter samtalar, modusar og oppmodingar",
      DeleteOldest: "Slett den eldste samtalen",
      DeleteOldestConfirm: (topic: string) => `Vil du slette den eldste samtalen, «${topic}»?`,
      Retry: "Prøv igjen",
    },
    Refused: {
      Title: "Ingenting blir teke vare på",
      Body: "Denne nettlesaren nektar appen lagringsplass (kanskje er nettstaddata blokkerte): samtalar, innstillingar og innlogginga finst berre i dette vindauget og blir borte når det blir lukka. Eksporter det du vil ta vare på.",
    },
    Unreadable: {
      Title: "Dei lagra samtalane dine kunne ikkje lesast",
      Body: "Dei kan vere skadde, eller skrivne av ein annan versjon av appen. Dei blir liggjande lagra slik dei er, og ingenting nytt blir lagra over dei før du vel: eksporter den lagra teksten, og byrj så å lagre igjen (teksten blir òg lagd til sides).",
      Export: "Eksporter den lagra teksten",
      StartSaving: "Legg han til sides og byrj å lagre",
    },
    ClearedElsewhere: {
      Title: "Alle data ble slettet i et annet vindu",
      Body: "Samtaler, innstillinger og påloggingen ble slettet i et annet vindu eller en annen fane i denne appen. Ingenting mer lagres fra dette vinduet; det starter på nytt fra den tømte lagringen når du velger det.",
      Restart: "Start på nytt",
    },
  },
  Labels: {
    SessionMenu: "Samtalemeny",
    Account: "Konto",
    CopyCode: "Kopier koden",
    DrawDiagram: "Teikn diagram",
    ShowMore: (left: string) => `Vis meir (teikn att: ${left})`,
  },
  Notices: {
    SignOutUntold:
      "Logga ut på denne eininga, men tenaren kunne ikkje få beskjed: innlogginga er framleis gyldig der til ho går ut.",
    ChunkFailed: "Denne delen av appen kunne ikkje lastast. Sjekk tilkoplinga og prøv igjen.",
    SignInUnanswered: (seconds: string) => `Innloggingstenesta svara ikkje innan ${seconds} s`,
    LocalModeUnavailable: (name: string) =>
      `«${name}» svarar på denne eininga og kan ikkje startast på nytt her. Teksten vart ikkje send nokon stad og står att i innskrivingsfeltet. Vel verktøyet eller modusen på nytt i kommandopaletten (Ctrl+K) for å halde fram.`,
    ModeImport: {
      TooLarge: "Fila er for stor til å vere ei modusfil.",
      NotJson: "Fila er ikkje ei JSON-fil.",
      NoModes: "Fila har ingen modusar.",
      Imported: (added: number, skipped: number) =>
        `Importerte modusar: ${added}${skipped ? `; hoppa over oppføringar: ${skipped}.` : "."}`,
      NotKept: (n: number) =>
        `Importerte modusar: ${n}, men dei kunne ikkje takast vare på: lagringsplassen er full. Dei går tapt når dette vindauget blir lukka.`,
      Unreadable: "Fila kunne ikkje lesast.",
    },
  },
};
