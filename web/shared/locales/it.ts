import type { PartialLocaleTable } from "./locale-table";

export const it: PartialLocaleTable = {
  WIP: "Prossimamente...",
  Error: {
    Unauthorized: "Per favore, [accedi](/#/auth)",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count} messaggi`,
  },
  Chat: {
    MessageCount: (n) => `${n} messaggi${n > 1 ? "" : "o"}`,
    Actions: {
      ChatList: "Vai all'elenco delle chat",
      CompressedHistory: "Memoria compressa della cronologia",
      Export: "Esporta tutti i messaggi in Markdown",
      Copy: "Copia",
      Stop: "Interrompi",
      Retry: "Riprova",
      Delete: "Elimina",
    },
    Rename: "Rinomina chat",
    Typing: "Sta scrivendo…",
    Input: (submitKey) => `${submitKey} per inviare${submitKey === "Enter" ? ", Shift + Enter per andare a capo" : ""}`,
    Send: "Invia",
    Config: {
      Reset: "Ripristina predefiniti",
      SaveAs: "Salva come modalità",
    },
  },
  Export: {
    Title: "Esporta messaggi",
    Copy: "Copia",
    Download: "Scarica",
    CardScaled: (percent) =>
      `La scheda è troppo alta per una sola immagine: verrà salvata al ${percent}% delle sue dimensioni e potrebbe risultare difficile da leggere. Scegli meno messaggi per mantenerla a grandezza piena. Salvarla comunque?`,
    UserMessage: "Utente",
    SystemMessage: "IA",
  },
  Memory: {
    Title: "Memoria",
    EmptyContent: "Ancora niente.",
    Send: "Invia memoria",
    Copy: "Copia memoria",
    Reset: "Reimposta sessione",
    ResetConfirm:
      "La reimpostazione cancellerà la cronologia della conversazione attuale e la memoria accumulata. Vuoi davvero reimpostare?",
  },
  Home: {
    NewChat: "Nuova chat",
    DeleteChat: "Confermi l'eliminazione della conversazione selezionata?",
    DeleteToast: "Chat eliminata",
    Revert: "Annulla",
  },
  Settings: {
    Title: "Impostazioni",
    SubTitle: "Tutte le impostazioni",
    Lang: {
      Name: "Lingua",
      All: "Tutte le lingue",
    },
    Avatar: "Avatar",
    FontSize: {
      Title: "Dimensione carattere",
      SubTitle: "Regola la dimensione del testo della chat",
    },
    InjectSystemPrompts: {
      Title: "Inserisci prompt di sistema",
      SubTitle: "Aggiunge un prompt di sistema globale a ogni richiesta",
    },
    Update: {
      Version: (version) => `Versione: ${version}`,
      IsLatest: "Versione più recente",
      CheckUpdate: "Controlla aggiornamenti",
      IsChecking: "Controllo aggiornamenti...",
      FoundUpdate: (version) => `Nuova versione trovata: ${version}`,
      GoToUpdate: "Aggiorna",
    },
    SendKey: "Tasto di invio",
    Theme: "Tema",
    TightBorder: "Bordo ridotto",
    SendPreviewBubble: {
      Title: "Anteprima nel fumetto",
      SubTitle: "Mostra l'anteprima del Markdown nel fumetto",
    },
    Mode: {
      Splash: {
        Title: "Schermata iniziale delle modalità",
        SubTitle: "Mostra una schermata delle modalità prima di iniziare una nuova chat",
      },
    },
    Prompt: {
      Disable: {
        Title: "Disattiva completamento automatico",
        SubTitle: "Digita / per attivare il completamento automatico",
      },
      List: "Elenco prompt",
      ListCount: (builtIn, user) => `${builtIn} predefiniti, ${user} dell'utente`,
      Edit: "Modifica",
      Modal: {
        Title: "Elenco prompt",
        Add: "Aggiungi",
        Search: "Cerca prompt",
      },
      EditModal: {
        Title: "Modifica prompt",
      },
    },
    HistoryCount: {
      Title: "Messaggi allegati",
      SubTitle: "Numero di messaggi inviati allegati a ogni richiesta",
    },
    CompressThreshold: {
      Title: "Soglia di compressione della cronologia",
      SubTitle: "Comprime quando la lunghezza dei messaggi non compressi supera questo valore",
    },
    Token: {
      Title: "Chiave API",
      SubTitle: "Usa la tua chiave API per un accesso esteso",
      Placeholder: "Chiave API del servizio IA",
    },
    Usage: {
      Title: "Saldo dell'account",
      SubTitle: (used, subscription) => `Usati questo mese $${used}, abbonamento $${subscription}`,
      IsChecking: "Verifica in corso...",
      Check: "Verifica",
      NoAccess: "Inserisci la chiave API per verificare il saldo",
    },
    Model: "Modello",
    Temperature: {
      Title: "Temperatura",
      SubTitle: "Un valore più alto rende le risposte più casuali",
    },
    MaxTokens: {
      Title: "Token massimi",
      SubTitle: "Lunghezza massima dei token in ingresso e di quelli generati",
    },
    PresencePenalty: {
      Title: "Penalità di presenza",
      SubTitle: "Un valore più alto aumenta la probabilità di parlare di argomenti nuovi",
    },
    FrequencyPenalty: {
      Title: "Penalità di frequenza",
      SubTitle: "Un valore più alto riduce la probabilità di ripetere la stessa frase",
    },
  },
  Store: {
    DefaultTopic: "Nuova conversazione",
    BotHello: "Ciao! Come posso aiutarti?",
    Error: "Qualcosa è andato storto, riprova più tardi.",
    Prompt: {
      History: (memory) => `Questo è un riepilogo della cronologia della chat: ${memory}`,
      Topic:
        "Genera un titolo di quattro o cinque parole che riassuma la nostra conversazione, senza introduzioni, punteggiatura, virgolette, punti, simboli o altro testo. Togli le virgolette che lo racchiudono.",
      Summarize: "Riassumi brevemente la discussione in 200 parole o meno, da usare come contesto per il seguito.",
    },
  },
  Copy: {
    Success: "Copiato negli appunti",
    Failed: "Copia non riuscita, concedi l'accesso agli appunti",
  },
  Context: {
    Toast: (n) => `Con ${n} prompt di contesto`,
    Edit: "Impostazioni della chat corrente",
    Add: "Aggiungi un prompt",
  },
  Plugin: {
    Name: "Plugin",
  },
  FineTuned: {
    Sysmessage: "Sei un assistente che",
  },
  Mode: {
    Name: "Modalità",
    Page: {
      Title: "Modalità",
      SubTitle: (n) => `${n} modalità`,
      Search: "Cerca modalità",
      Create: "Nuova modalità",
    },
    Item: {
      Info: (n) => `${n} prompt`,
      Chat: "Chatta",
      View: "Visualizza",
      Edit: "Modifica",
      Delete: "Elimina",
      DeleteConfirm: "Confermi l'eliminazione?",
    },
    EditModal: {
      Title: (readOnly) => `Modifica modalità ${readOnly ? "(sola lettura)" : ""}`,
      Download: "Scarica",
      Clone: "Duplica",
    },
    Config: {
      NameLimit: (max) => `Al massimo ${max} caratteri`,
      Avatar: "Avatar del bot",
      Name: "Nome del bot",
    },
  },
  NewChat: {
    Return: "Indietro",
    Skip: "Inizia subito",
    Title: "Scegli una modalità",
    SubTitle: "Chatta con l'anima dietro la modalità",
    More: "Scopri di più",
    NotShow: "Non mostrare più",
    ConfirmNoShow: "Confermi la disattivazione? Puoi riattivarla più tardi nelle impostazioni.",
  },
  UI: {
    Confirm: "Conferma",
    Cancel: "Annulla",
    Close: "Chiudi",
    Create: "Crea",
    Edit: "Modifica",
  },
  Exporter: {
    Model: "Modello",
    Messages: "Messaggi",
    Topic: "Argomento",
    Time: "Ora",
  },
  Storage: {
    Unsaved: {
      Title: "Le modifiche recenti non vengono salvate",
      Body: "Lo spazio di archiviazione dell'app è pieno: le modifiche restano solo in questa finestra e andranno perse alla sua chiusura. Esporta le conversazioni o elimina quelle vecchie per fare spazio.",
      Export: "Esporta conversazioni, modalità e prompt",
      DeleteOldest: "Elimina la conversazione più vecchia",
      DeleteOldestConfirm: (topic: string) => `Eliminare la conversazione più vecchia, "${topic}"?`,
      Retry: "Riprova",
    },
    Refused: {
      Title: "Non viene conservato nulla",
      Body: "Questo browser nega all'app il suo spazio di archiviazione (i dati del sito potrebbero essere bloccati): conversazioni, impostazioni e accesso restano solo in questa finestra e vanno persi alla chiusura. Esporta ciò che vuoi conservare.",
    },
    Unreadable: {
      Title: "Non è stato possibile leggere le conversazioni salvate",
      Body: "Potrebbero essere danneggiate o scritte da un'altra versione dell'app. Restano salvate così come sono e nulla di nuovo viene salvato sopra finché non scegli: esporta il testo salvato, poi riprendi a salvare (il testo viene anche messo da parte).",
      Export: "Esporta il testo salvato",
      StartSaving: "Mettilo da parte e riprendi a salvare",
    },
    ClearedElsewhere: {
      Title: "Tutti i dati sono stati cancellati in un'altra finestra",
      Body: "Conversazioni, impostazioni e accesso sono stati cancellati in un'altra finestra o scheda di questa app. Da questa finestra non viene più salvato nulla; ricomincerà dall'archivio svuotato quando lo sceglierai.",
      Restart: "Ricomincia",
    },
  },
  Labels: {
    SessionMenu: "Menu della conversazione",
    Account: "Account",
    CopyCode: "Copia il codice",
    DrawDiagram: "Disegna diagramma",
    ShowMore: (left: string) => `Mostra altro (caratteri rimanenti: ${left})`,
  },
  Notices: {
    SignOutUntold:
      "Disconnesso su questo dispositivo, ma non è stato possibile avvisare il server: lì l'accesso resta valido fino alla scadenza.",
    ChunkFailed: "Impossibile caricare questa parte dell'app. Controlla la connessione e riprova.",
    SignInUnanswered: (seconds: string) => `Il servizio di accesso non ha risposto entro ${seconds} s`,
    LocalModeUnavailable: (name: string) =>
      `«${name}» risponde su questo dispositivo e qui non può essere riavviato. Il testo non è stato inviato da nessuna parte e resta nel campo di inserimento. Scegli di nuovo lo strumento o la modalità dalla tavolozza dei comandi (Ctrl+K) per continuare.`,
    ModeImport: {
      TooLarge: "Il file è troppo grande per essere un file di modalità.",
      NotJson: "Il file non è un file JSON.",
      NoModes: "Il file non contiene modalità.",
      Imported: (added: number, skipped: number) =>
        `Modalità importate: ${added}${skipped ? `; voci saltate: ${skipped}.` : "."}`,
      NotKept: (n: number) =>
        `Modalità importate: ${n}, ma non è stato possibile conservarle: lo spazio di archiviazione è pieno. Andranno perse alla chiusura di questa finestra.`,
      Unreadable: "Impossibile leggere il file.",
    },
  },
};
