import type { PartialLocaleTable } from "./locale-table";

export const fr: PartialLocaleTable = {
  WIP: "Bientôt disponible...",
  Error: {
    Unauthorized: "Veuillez vous [connecter](/#/auth)",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count} messages`,
  },
  Chat: {
    MessageCount: (n) => `${n} message${n > 1 ? "s" : ""}`,
    Actions: {
      ChatList: "Aller à la liste des discussions",
      CompressedHistory: "Mémoire compressée de l'historique",
      Export: "Exporter tous les messages en Markdown",
      Copy: "Copier",
      Stop: "Arrêter",
      Retry: "Réessayer",
      Pin: "Épingler",
      PinToastContent: "1 message épinglé aux invites de contexte",
      PinToastAction: "Voir",
      Delete: "Supprimer",
      Edit: "Modifier",
    },
    Commands: {
      new: "Démarrer une nouvelle discussion",
      next: "Discussion suivante",
      prev: "Discussion précédente",
      clear: "Effacer le contexte",
      del: "Supprimer la discussion",
    },
    InputActions: {
      Stop: "Arrêter",
      ToBottom: "Aller en bas",
      Theme: {
        auto: "Automatique",
        light: "Thème clair",
        dark: "Thème sombre",
      },
      Prompt: "Invites",
      Modes: "Modes",
      ClearContext: "Effacer le contexte",
      Settings: "Paramètres",
    },
    Rename: "Renommer la discussion",
    Typing: "Écrit…",
    Input: (submitKey) =>
      `${submitKey} pour envoyer${submitKey === "Enter" ? ", Shift + Enter pour aller à la ligne" : ""}`,
    Send: "Envoyer",
    Config: {
      Reset: "Rétablir les valeurs par défaut",
      SaveAs: "Enregistrer comme mode",
    },
  },
  Export: {
    Title: "Exporter les messages",
    Copy: "Copier",
    Download: "Télécharger",
    CardScaled: (percent) =>
      `La carte est trop haute pour une seule image : elle sera enregistrée à ${percent} % de sa taille et risque d'être difficile à lire. Choisissez moins de messages pour garder sa taille réelle. L'enregistrer quand même ?`,
    UserMessage: "Utilisateur",
    SystemMessage: "IA",
  },
  Memory: {
    Title: "Mémoire",
    EmptyContent: "Rien pour l'instant.",
    Send: "Envoyer la mémoire",
    Copy: "Copier la mémoire",
    Reset: "Réinitialiser la session",
    ResetConfirm:
      "La réinitialisation effacera l'historique de la conversation en cours et la mémoire accumulée. Voulez-vous vraiment réinitialiser ?",
  },
  Home: {
    NewChat: "Nouvelle discussion",
    DeleteChat: "Confirmer la suppression de la conversation sélectionnée ?",
    DeleteToast: "Discussion supprimée",
    Revert: "Annuler",
  },
  Settings: {
    Title: "Paramètres",
    SubTitle: "Tous les paramètres",
    Danger: {
      Reset: {
        Title: "Réinitialiser tous les paramètres",
        SubTitle: "Rétablir tous les réglages à leur valeur par défaut",
        Action: "Réinitialiser",
        Confirm: "Confirmer la réinitialisation de tous les paramètres ?",
      },
      Clear: {
        Title: "Effacer toutes les données",
        SubTitle: "Effacer tous les messages et paramètres",
        Action: "Effacer",
        Confirm: "Confirmer l'effacement de tous les messages et paramètres ?",
      },
    },
    Lang: {
      Name: "Langue",
      All: "Toutes les langues",
    },
    Avatar: "Avatar",
    FontSize: {
      Title: "Taille de police",
      SubTitle: "Ajuster la taille du texte de la discussion",
    },
    InjectSystemPrompts: {
      Title: "Injecter des invites système",
      SubTitle: "Ajouter une invite système globale à chaque requête",
    },
    InputMode: {
      Title: "Mode de saisie",
      SubTitle: "Le message le plus récent sera placé dans ce mode",
    },
    Update: {
      Version: (version) => `Version : ${version}`,
      IsLatest: "Dernière version",
      CheckUpdate: "Rechercher une mise à jour",
      IsChecking: "Recherche de mise à jour...",
      FoundUpdate: (version) => `Nouvelle version disponible : ${version}`,
      GoToUpdate: "Mettre à jour",
    },
    SendKey: "Touche d'envoi",
    Theme: "Thème",
    TightBorder: "Bordure réduite",
    SendPreviewBubble: {
      Title: "Bulle d'aperçu",
      SubTitle: "Aperçu du Markdown dans la bulle",
    },
    Mode: {
      Splash: {
        Title: "Écran d'accueil des modes",
        SubTitle: "Afficher un écran de choix du mode avant une nouvelle discussion",
      },
      Builtin: {
        Title: "Masquer les modes intégrés",
        SubTitle: "Masquer les modes intégrés dans la liste des modes",
      },
    },
    Prompt: {
      Disable: {
        Title: "Désactiver l'autocomplétion",
        SubTitle: "Tapez / pour déclencher l'autocomplétion",
      },
      List: "Liste des invites",
      ListCount: (builtIn, user) => `${builtIn} intégrées, ${user} personnalisées`,
      Edit: "Modifier",
      Modal: {
        Title: "Liste des invites",
        Add: "Ajouter",
        Search: "Rechercher des invites",
      },
      EditModal: {
        Title: "Modifier l'invite",
      },
    },
    HistoryCount: {
      Title: "Nombre de messages joints",
      SubTitle: "Nombre de messages envoyés joints à chaque requête",
    },
    CompressThreshold: {
      Title: "Seuil de compression de l'historique",
      SubTitle: "Compresse lorsque la longueur des messages non compressés dépasse cette valeur",
    },
    Token: {
      Title: "Clé API",
      SubTitle: "Utilisez votre propre clé API pour un accès étendu",
      Placeholder: "Clé API du service d'IA",
    },
    Usage: {
      Title: "Solde du compte",
      SubTitle: (used, subscription) => `Utilisé ce mois-ci $${used}, abonnement $${subscription}`,
      IsChecking: "Vérification...",
      Check: "Vérifier",
      NoAccess: "Saisissez la clé API pour consulter le solde",
    },
    Model: "Modèle",
    Temperature: {
      Title: "Température",
      SubTitle: "Une valeur plus élevée rend les réponses plus aléatoires",
    },
    TopP: {
      Title: "Top P",
      SubTitle: "Ne modifiez pas cette valeur en même temps que la température",
    },
    MaxTokens: {
      Title: "Nombre maximal de jetons",
      SubTitle: "Longueur maximale des jetons d'entrée et des jetons générés",
    },
    PresencePenalty: {
      Title: "Pénalité de présence",
      SubTitle: "Une valeur plus élevée favorise l'arrivée de nouveaux sujets",
    },
    FrequencyPenalty: {
      Title: "Pénalité de fréquence",
      SubTitle: "Une valeur plus élevée réduit le risque de répéter la même ligne",
    },
  },
  Store: {
    DefaultTopic: "Nouvelle conversation",
    BotHello: "Bonjour ! Comment puis-je vous aider ?",
    Error: "Une erreur s'est produite, veuillez réessayer plus tard.",
    Prompt: {
      History: (memory) => `Voici un résumé de l'historique de la discussion en guise de rappel : ${memory}`,
      Topic:
        "Génère un titre de quatre à cinq mots résumant notre conversation, sans introduction, ponctuation, guillemets, points, symboles ni texte supplémentaire. Retire les guillemets qui l'entourent.",
      Summarize: "Résume brièvement la discussion en 200 mots maximum, pour servir de contexte à la suite.",
    },
  },
  Copy: {
    Success: "Copié dans le presse-papiers",
    Failed: "Échec de la copie, veuillez autoriser l'accès au presse-papiers",
  },
  Context: {
    Toast: (n) => `Avec ${n} invites de contexte`,
    Edit: "Paramètres de la discussion en cours",
    Add: "Ajouter une invite",
  },
  Plugin: {
    Name: "Extension",
  },
  FineTuned: {
    Sysmessage: "Tu es un assistant qui",
  },
  Mode: {
    Name: "Mode",
    Page: {
      Title: "Modes",
      SubTitle: (n) => `${n} modes`,
      Search: "Rechercher des modes",
      Create: "Nouveau mode",
    },
    Item: {
      Info: (n) => `${n} invites`,
      Chat: "Discuter",
      View: "Voir",
      Edit: "Modifier",
      Delete: "Supprimer",
      DeleteConfirm: "Confirmer la suppression ?",
    },
    EditModal: {
      Title: (readOnly) => `Modifier le mode ${readOnly ? "(lecture seule)" : ""}`,
      Download: "Télécharger",
      Clone: "Dupliquer",
    },
    Config: {
      NameLimit: (max) => `${max} caractères au plus`,
      Avatar: "Avatar du bot",
      Name: "Nom du bot",
      HideContext: {
        Title: "Masquer les invites de contexte",
        SubTitle: "Ne pas afficher les invites de contexte dans la discussion",
      },
      Share: {
        Title: "Partager ce mode",
        SubTitle: "Générer un lien vers ce mode",
        Action: "Copier le lien",
      },
    },
  },
  NewChat: {
    Return: "Retour",
    Skip: "Commencer directement",
    Title: "Choisissez un mode",
    SubTitle: "Discutez avec l'âme derrière le mode",
    More: "En voir plus",
    NotShow: "Ne plus afficher",
    ConfirmNoShow: "Confirmer la désactivation ? Vous pourrez la réactiver plus tard dans les paramètres.",
  },
  UI: {
    Confirm: "Confirmer",
    Cancel: "Annuler",
    Close: "Fermer",
    Create: "Créer",
    Edit: "Modifier",
  },
  Exporter: {
    Model: "Modèle",
    Messages: "Messages",
    Topic: "Sujet",
    Time: "Heure",
  },
  Storage: {
    Unsaved: {
      Title: "Les dernières modifications ne sont pas enregistrées",
      Body: "L'espace de stockage de l'application est plein : les modifications ne restent que dans cette fenêtre et seront perdues à sa fermeture. Exportez vos conversations ou supprimez-en d'anciennes pour libérer de la place.",
      Export: "Exporter les conversations, les modes et les invites",
      DeleteOldest: "Supprimer la plus ancienne conversation",
      DeleteOldestConfirm: (topic: string) => `Supprimer la plus ancienne conversation, « ${topic} » ?`,
      Retry: "Réessayer",
    },
    Refused: {
      Title: "Rien n'est conservé",
      Body: "Ce navigateur refuse à l'application son espace de stockage (les données du site sont peut-être bloquées) : les conversations, les réglages et la connexion ne restent que dans cette fenêtre et disparaissent à sa fermeture. Exportez ce que vous voulez garder.",
    },
    Unreadable: {
      Title: "Vos conversations enregistrées n'ont pas pu être lues",
      Body: "Elles sont peut-être endommagées, ou écrites par une autre version de l'application. Elles restent enregistrées telles quelles, et rien de nouveau n'est enregistré par-dessus tant que vous n'avez pas choisi : exportez le texte enregistré, puis reprenez l'enregistrement (le texte est aussi mis de côté).",
      Export: "Exporter le texte enregistré",
      StartSaving: "Le mettre de côté et reprendre l'enregistrement",
    },
    ClearedElsewhere: {
      Title: "Toutes les données ont été effacées dans une autre fenêtre",
      Body: "Les conversations, les réglages et la connexion ont été effacés dans une autre fenêtre ou un autre onglet de cette application. Plus rien n'est enregistré depuis cette fenêtre ; elle repart du stockage vidé quand vous le choisissez.",
      Restart: "Recommencer",
    },
  },
  Labels: {
    SessionMenu: "Menu de la conversation",
    Account: "Compte",
    CopyCode: "Copier le code",
    DrawDiagram: "Dessiner le diagramme",
    ShowMore: (left: string) => `Afficher plus (caractères restants : ${left})`,
  },
  Notices: {
    SignOutUntold:
      "Déconnecté sur cet appareil, mais le serveur n'a pas pu en être informé : la connexion y reste valide jusqu'à son expiration.",
    ChunkFailed: "Cette partie de l'application n'a pas pu être chargée. Vérifiez la connexion et réessayez.",
    SignInUnanswered: (seconds: string) => `Le service de connexion n'a pas répondu en ${seconds} s`,
    LocalModeUnavailable: (name: string) =>
      `« ${name} » répond sur cet appareil et ne peut pas être relancé ici. Votre texte n'a été envoyé nulle part et reste dans la zone de saisie. Choisissez de nouveau l'outil ou le mode dans la palette de commandes (Ctrl+K) pour continuer.`,
    ModeImport: {
      TooLarge: "Le fichier est trop volumineux pour être un fichier de modes.",
      NotJson: "Le fichier n'est pas un fichier JSON.",
      NoModes: "Le fichier ne contient aucun mode.",
      Imported: (added: number, skipped: number) =>
        `Modes importés : ${added}${skipped ? ` ; entrées ignorées : ${skipped}.` : "."}`,
      NotKept: (n: number) =>
        `Modes importés : ${n}, mais ils n'ont pas pu être conservés : le stockage est plein. Ils seront perdus à la fermeture de cette fenêtre.`,
      Unreadable: "Le fichier n'a pas pu être lu.",
    },
  },
};
