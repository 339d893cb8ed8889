import type { PartialLocaleTable } from "./locale-table";

export const es: PartialLocaleTable = {
  WIP: "Próximamente...",
  Error: {
    Unauthorized: "Por favor, [inicia sesión](/#/auth)",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count} mensajes`,
  },
  Chat: {
    MessageCount: (n) => `${n} mensaje${n > 1 ? "s" : ""}`,
    Actions: {
      ChatList: "Ir a la lista de chats",
      CompressedHistory: "Memoria comprimida del historial",
      Export: "Exportar todos los mensajes como Markdown",
      Copy: "Copiar",
      Stop: "Detener",
      Retry: "Reintentar",
      Delete: "Eliminar",
    },
    Rename: "Renombrar chat",
    Typing: "Escribiendo…",
    Input: (submitKey) =>
      `${submitKey} para enviar${submitKey === "Enter" ? ", Shift + Enter para salto de línea" : ""}`,
    Send: "Enviar",
    Config: {
      Reset: "Restablecer valores",
      SaveAs: "Guardar como modo",
    },
  },
  Export: {
    Title: "Exportar mensajes",
    Copy: "Copiar",
    Download: "Descargar",
    CardScaled: (percent) =>
      `La tarjeta es demasiado alta para una sola imagen: se guardará al ${percent} % de su tamaño y puede ser difícil de leer. Elige menos mensajes para mantener el tamaño completo. ¿Guardarla de todos modos?`,
    UserMessage: "Usuario",
    SystemMessage: "IA",
  },
  Memory: {
    Title: "Memoria",
    EmptyContent: "Nada por ahora.",
    Send: "Enviar memoria",
    Copy: "Copiar memoria",
    Reset: "Reiniciar sesión",
    ResetConfirm:
      "Al reiniciar se borrarán el historial de la conversación actual y la memoria acumulada. ¿Seguro que quieres reiniciar?",
  },
  Home: {
    NewChat: "Nuevo chat",
    DeleteChat: "¿Confirmas que quieres eliminar la conversación seleccionada?",
    DeleteToast: "Chat eliminado",
    Revert: "Deshacer",
  },
  Settings: {
    Title: "Ajustes",
    SubTitle: "Todos los ajustes",
    Lang: {
      Name: "Idioma",
      All: "Todos los idiomas",
    },
    Avatar: "Avatar",
    FontSize: {
      Title: "Tamaño de fuente",
      SubTitle: "Ajusta el tamaño de letra del contenido del chat",
    },
    InjectSystemPrompts: {
      Title: "Inyectar instrucciones de sistema",
      SubTitle: "Añade una instrucción de sistema global a cada solicitud",
    },
    Update: {
      Version: (version) => `Versión: ${version}`,
      IsLatest: "Versión más reciente",
      CheckUpdate: "Buscar actualizaciones",
      IsChecking: "Buscando actualizaciones...",
      FoundUpdate: (version) => `Nueva versión disponible: ${version}`,
      GoToUpdate: "Actualizar",
    },
    SendKey: "Tecla de envío",
    Theme: "Tema",
    TightBorder: "Borde ajustado",
    SendPreviewBubble: {
      Title: "Burbuja de vista previa",
      SubTitle: "Muestra el Markdown en la burbuja",
    },
    Mode: {
      Splash: {
        Title: "Pantalla de presentación de modos",
        SubTitle: "Muestra una pantalla de modos antes de empezar un chat nuevo",
      },
    },
    Prompt: {
      Disable: {
        Title: "Desactivar autocompletado",
        SubTitle: "Escribe / para activar el autocompletado",
      },
      List: "Lista de instrucciones",
      ListCount: (builtIn, user) => `${builtIn} integradas, ${user} definidas por el usuario`,
      Edit: "Editar",
      Modal: {
        Title: "Lista de instrucciones",
        Add: "Añadir una",
        Search: "Buscar instrucciones",
      },
      EditModal: {
        Title: "Editar instrucción",
      },
    },
    HistoryCount: {
      Title: "Mensajes adjuntos",
      SubTitle: "Número de mensajes enviados que se adjuntan a cada solicitud",
    },
    CompressThreshold: {
      Title: "Umbral de compresión del historial",
      SubTitle: "Se comprimirá cuando los mensajes sin comprimir superen este valor",
    },
    Token: {
      Title: "Clave API",
      SubTitle: "Usa tu propia clave API para un acceso ampliado",
      Placeholder: "Clave API del servicio de IA",
    },
    Usage: {
      Title: "Saldo de la cuenta",
      SubTitle: (used, subscription) => `Usado este mes $${used}, suscripción $${subscription}`,
      IsChecking: "Comprobando...",
      Check: "Comprobar",
      NoAccess: "Introduce la clave API para consultar el saldo",
    },
    Model: "Modelo",
    Temperature: {
      Title: "Temperatura",
      SubTitle: "Un valor más alto produce respuestas más aleatorias",
    },
    MaxTokens: {
      Title: "Máximo de tokens",
      SubTitle: "Longitud máxima de los tokens de entrada y los generados",
    },
    PresencePenalty: {
      Title: "Penalización por presencia",
      SubTitle: "Un valor más alto aumenta la probabilidad de hablar de temas nuevos",
    },
    FrequencyPenalty: {
      Title: "Penalización por frecuencia",
      SubTitle: "Un valor más alto reduce la probabilidad de repetir la misma frase",
    },
  },
  Store: {
    DefaultTopic: "Nueva conversación",
    BotHello: "¡Hola! ¿En qué puedo ayudarte?",
    Error: "Algo salió mal, inténtalo de nuevo más tarde.",
    Prompt: {
      History: (memory) => `Este es un resumen del historial del chat a modo de repaso: ${memory}`,
      Topic:
        "Genera un título de cuatro a cinco palabras que resuma nuestra conversación, sin introducción, puntuación, comillas, puntos, símbolos ni texto adicional. Quita las comillas que lo rodeen.",
      Summarize: "Resume brevemente la conversación en 200 palabras o menos para usarla como contexto en adelante.",
    },
  },
  Copy: {
    Success: "Copiado al portapapeles",
    Failed: "No se pudo copiar, concede permiso para acceder al portapapeles",
  },
  Context: {
    Toast: (n) => `Con ${n} instrucciones de contexto`,
    Edit: "Ajustes del chat actual",
    Add: "Añadir una instrucción",
  },
  Plugin: {
    Name: "Complemento",
  },
  FineTuned: {
    Sysmessage: "Eres un asistente que",
  },
  Mode: {
    Name: "Modo",
    Page: {
      Title: "Modos",
      SubTitle: (n) => `${n} modos`,
      Search: "Buscar modos",
      Create: "Nuevo modo",
    },
    Item: {
      Info: (n) => `${n} instrucciones`,
      Chat: "Chatear",
      View: "Ver",
      Edit: "Editar",
      Delete: "Eliminar",
      DeleteConfirm: "¿Confirmas la eliminación?",
    },
    EditModal: {
      Title: (readOnly) => `Editar modo ${readOnly ? "(solo lectura)" : ""}`,
      Download: "Descargar",
      Clone: "Duplicar",
    },
    Config: {
      NameLimit: (max) => `Como máximo ${max} caracteres`,
      Avatar: "Avatar del bot",
      Name: "Nombre del bot",
    },
  },
  NewChat: {
    Return: "Volver",
    Skip: "Empezar ya",
    Title: "Elige un modo",
    SubTitle: "Chatea con el alma detrás del modo",
    More: "Ver más",
    NotShow: "No volver a mostrar",
    ConfirmNoShow: "¿Confirmas que quieres desactivarlo? Puedes volver a activarlo en los ajustes.",
  },
  UI: {
    Confirm: "Confirmar",
    Cancel: "Cancelar",
    Close: "Cerrar",
    Create: "Crear",
    Edit: "Editar",
  },
  Exporter: {
    Model: "Modelo",
    Messages: "Mensajes",
    Topic: "Tema",
    Time: "Hora",
  },
  Storage: {
    Unsaved: {
      Title: "Los cambios recientes no se están guardando",
      Body: "El almacenamiento de esta aplicación está lleno: los cambios solo se conservan en esta ventana y se perderán al cerrarla. Exporta tus conversaciones o elimina las antiguas para liberar espacio.",
      Export: "Exportar conversaciones, modos e instrucciones",
      DeleteOldest: "Eliminar la conversación más antigua",
      DeleteOldestConfirm: (topic: string) => `¿Eliminar la conversación más antigua, «${topic}»?`,
      Retry: "Reintentar",
    },
    Refused: {
      Title: "No se está guardando nada",
      Body: "Este navegador niega a la aplicación su almacenamiento (puede que los datos del sitio estén bloqueados): las conversaciones, los ajustes y la sesión solo quedan en esta ventana y se pierden al cerrarla. Exporta lo que quieras conservar.",
    },
    Unreadable: {
      Title: "No se han podido leer tus conversaciones guardadas",
      Body: "Puede que estén dañadas o que las haya escrito otra versión de la aplicación. Siguen guardadas tal como están y no se guarda nada nuevo encima hasta que elijas: exporta el texto guardado y luego vuelve a guardar (el texto también se aparta).",
      Export: "Exportar el texto guardado",
      StartSaving: "Apartarlo y empezar a guardar",
    },
    ClearedElsewhere: {
      Title: "Se borraron todos los datos en otra ventana",
      Body: "Las conversaciones, los ajustes y el inicio de sesión se borraron en otra ventana o pestaña de esta app. Ya no se guarda nada desde esta ventana; empezará de nuevo desde el almacenamiento vacío cuando usted lo elija.",
      Restart: "Empezar de nuevo",
    },
  },
  Labels: {
    SessionMenu: "Menú de la conversación",
    Account: "Cuenta",
    CopyCode: "Copiar código",
    DrawDiagram: "Dibujar diagrama",
    ShowMore: (left: string) => `Mostrar más (caracteres restantes: ${left})`,
  },
  Notices: {
    SignOutUntold:
      "Se cerró la sesión en este dispositivo, pero no se pudo avisar al servidor: allí la sesión sigue siendo válida hasta que caduque.",
    ChunkFailed: "No se pudo cargar esta parte de la aplicación. Comprueba la conexión e inténtalo de nuevo.",
    SignInUnanswered: (seconds: string) => `El servicio de inicio de sesión no respondió en ${seconds} s`,
    LocalModeUnavailable: (name: string) =>
      `«${name}» responde en este dispositivo y no se puede volver a iniciar aquí. El texto no se envió a ningún sitio y sigue en el campo de entrada. Vuelve a elegir la herramienta o el modo en la paleta de comandos (Ctrl+K) para continuar.`,
    ModeImport: {
      TooLarge: "El archivo es demasiado grande para ser un archivo de modos.",
      NotJson: "El archivo no es un archivo JSON.",
      NoModes: "El archivo no contiene modos.",
      Imported: (added: number, skipped: number) =>
        `Modos importados: ${added}${skipped ? `; entradas omitidas: ${skipped}.` : "."}`,
      NotKept: (n: number) =>
        `Modos importados: ${n}, pero no se pudieron conservar: el almacenamiento está lleno. Se perderán al cerrar esta ventana.`,
      Unreadable: "No se pudo leer el archivo.",
    },
  },
};
