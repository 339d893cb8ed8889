import type { PartialLocaleTable } from "./locale-table";

// Russian counts take one of three word forms.
function plural(n: number, one: string, few: string, many: string): string {
  const tens = n % 100;
  const units = n % 10;
  if (tens >= 11 && tens <= 14) return many;
  if (units === 1) return one;
  if (units >= 2 && units <= 4) return few;
  return many;
}

export const ru: PartialLocaleTable = {
  WIP: "Скоро появится...",
  Error: {
    Unauthorized: "Пожалуйста, [войдите](/#/auth)",
  },
  ChatItem: {
    ChatItemCount: (count) => `${count} ${plural(count, "сообщение", "сообщения", "сообщений")}`,
  },
  Chat: {
    MessageCount: (n) => `${n} ${plural(n, "сообщение", "сообщения", "сообщений")}`,
    Actions: {
      ChatList: "К списку чатов",
      CompressedHistory: "Сжатая история в памяти",
      Export: "Экспортировать все сообщения в Markdown",
      Copy: "Копировать",
      Stop: "Остановить",
      Retry: "Повторить",
      Delete: "Удалить",
    },
    Rename: "Переименовать чат",
    Typing: "Печатает…",
    Input: (submitKey) =>
      `${submitKey} — отправить${submitKey === "Enter" ? ", Shift + Enter — новая строка" : ""}`,
    Send: "Отправить",
    Config: {
      Reset: "Сбросить по умолчанию",
      SaveAs: "Сохранить как режим",
    },
  },
  Export: {
    Title: "Экспорт сообщений",
    Copy: "Копировать",
    Download: "Скачать",
    CardScaled: (percent) =>
      `Карточка слишком длинная для одного изображения: она будет сохранена в ${percent}% от своего размера и может плохо читаться. Выберите меньше сообщений, чтобы сохранить полный размер. Всё равно сохранить?`,
    UserMessage: "Пользователь",
    SystemMessage: "ИИ",
  },
  Memory: {
    Title: "Память",
    EmptyContent: "Пока ничего нет.",
    Send: "Отправлять память",
    Copy: "Копировать память",
    Reset: "Сбросить сеанс",
    ResetConfirm:
      "Сброс удалит историю текущего разговора и накопленную память. Вы уверены, что хотите сбросить?",
  },
  Home: {
    NewChat: "Новый чат",
    DeleteChat: "Удалить выбранный разговор?",
    DeleteToast: "Чат удалён",
    Revert: "Отменить",
  },
  Settings: {
    Title: "Настройки",
    SubTitle: "Все настройки",
    Lang: {
      Name: "Язык",
      All: "Все языки",
    },
    Avatar: "Аватар",
    FontSize: {
      Title: "Размер шрифта",
      SubTitle: "Настроить размер шрифта в чате",
    },
    InjectSystemPrompts: {
      Title: "Добавлять системный промпт",
      SubTitle: "Добавлять общий системный промпт к каждому запросу",
    },
    Update: {
      Version: (version) => `Версия: ${version}`,
      IsLatest: "Последняя версия",
      CheckUpdate: "Проверить обновления",
      IsChecking: "Проверка обновлений...",
      FoundUpdate: (version) => `Найдена новая версия: ${version}`,
      GoToUpdate: "Обновить",
    },
    SendKey: "Клавиша отправки",
    Theme: "Тема",
    TightBorder: "Узкая рамка",
    SendPreviewBubble: {
      Title: "Предпросмотр в облачке",
      SubTitle: "Показывать Markdown в облачке сообщения",
    },
    Mode: {
      Splash: {
        Title: "Заставка режимов",
        SubTitle: "Показывать выбор режима перед началом нового чата",
      },
    },
    Prompt: {
      Disable: {
        Title: "Отключить автодополнение",
        SubTitle: "Введите /, чтобы вызвать автодополнение",
      },
      List: "Список промптов",
      ListCount: (builtIn, user) => `встроенных: ${builtIn}, пользовательских: ${user}`,
      Edit: "Изменить",
      Modal: {
        Title: "Список промптов",
        Add: "Добавить",
        Search: "Поиск промптов",
      },
      EditModal: {
        Title: "Изменить промпт",
      },
    },
    HistoryCount: {
      Title: "Число прикрепляемых сообщений",
      SubTitle: "Сколько отправленных сообщений прикладывать к каждому запросу",
    },
    CompressThreshold: {
      Title: "Порог сжатия истории",
      SubTitle: "История сжимается, когда длина несжатых сообщений превышает это значение",
    },
    Token: {
      Title: "API-ключ",
      SubTitle: "Используйте свой API-ключ для расширенного доступа",
      Placeholder: "API-ключ сервиса ИИ",
    },
    Usage: {
      Title: "Баланс счёта",
      SubTitle: (used, subscription) => `Использовано в этом месяце $${used}, подписка $${subscription}`,
      IsChecking: "Проверка...",
      Check: "Проверить",
      NoAccess: "Введите API-ключ, чтобы проверить баланс",
    },
    Model: "Модель",
    Temperature: {
      Title: "Температура",
      SubTitle: "Чем больше значение, тем случайнее ответ",
    },
    MaxTokens: {
      Title: "Максимум токенов",
      SubTitle: "Наибольшая длина входных и сгенерированных токенов",
    },
    PresencePenalty: {
      Title: "Штраф за присутствие",
      SubTitle: "Чем больше значение, тем вероятнее разговор о новых темах",
    },
    FrequencyPenalty: {
      Title: "Штраф за частоту",
      SubTitle: "Чем больше значение, тем реже повторяются одни и те же строки",
    },
  },
  Store: {
    DefaultTopic: "Новый разговор",
    BotHello: "Привет! Чем могу помочь?",
    Error: "Что-то пошло не так, попробуйте позже.",
    Prompt: {
      History: (memory) => `Это краткое изложение предыдущей переписки: ${memory}`,
      Topic:
        "Придумай заголовок из четырёх-пяти слов, кратко передающий суть нашего разговора, без вступления, знаков препинания, кавычек, точек, символов и лишнего текста. Убери обрамляющие кавычки.",
      Summarize:
        "Кратко изложи обсуждение не более чем в 200 словах, чтобы использовать это как контекст в дальнейшем.",
    },
  },
  Copy: {
    Success: "Скопировано в буфер обмена",
    Failed: "Не удалось скопировать, разрешите доступ к буферу обмена",
  },
  Context: {
    Toast: (n) => `Контекстных промптов: ${n}`,
    Edit: "Настройки текущего чата",
    Add: "Добавить промпт",
  },
  Plugin: {
    Name: "Плагин",
  },
  FineTuned: {
    Sysmessage: "Ты ассистент, который",
  },
  Mode: {
    Name: "Режим",
    Page: {
      Title: "Режимы",
      SubTitle: (n) => `${n} ${plural(n, "режим", "режима", "режимов")}`,
      Search: "Поиск режимов",
      Create: "Новый режим",
    },
    Item: {
      Info: (n) => `${n} ${plural(n, "промпт", "промпта", "промптов")}`,
      Chat: "Чат",
      View: "Просмотр",
      Edit: "Изменить",
      Delete: "Удалить",
      DeleteConfirm: "Удалить?",
    },
    EditModal: {
      Title: (readOnly) => `Изменить режим ${readOnly ? "(только чтение)" : ""}`,
      Download: "Скачать",
      Clone: "Клонировать",
    },
    Config: {
      Avatar: "Аватар бота",
      Name: "Имя бота",
    },
  },
  NewChat: {
    Return: "Назад",
    Skip: "Просто начать",
    Title: "Выберите режим",
    SubTitle: "Поговорите с душой, стоящей за режимом",
    More: "Найти ещё",
    NotShow: "Больше не показывать",
    ConfirmNoShow: "Отключить? Позже это можно снова включить в настройках.",
  },
  UI: {
    Confirm: "Подтвердить",
    Cancel: "Отмена",
    Close: "Закрыть",
    Create: "Создать",
    Edit: "Изменить",
  },
  Exporter: {
    Model: "Модель",
    Messages: "Сообщения",
    Topic: "Тема",
    Time: "Время",
  },
  Storage: {
    Unsaved: {
      Title: "Последние изменения не сохраняются",
      Body: "Хранилище приложения заполнено: изменения остаются только в этом окне и пропадут, когда оно закроется. Экспортируйте разговоры или удалите старые, чтобы освободить место.",
      Export: "Экспортировать разговоры",
      DeleteOldest: "Удалить самый старый разговор",
      DeleteOldestConfirm: (topic: string) => `Удалить самый старый разговор «${topic}»?`,
      Retry: "Повторить",
    },
  },
  Labels: {
    SessionMenu: "Меню разговора",
    Account: "Аккаунт",
    CopyCode: "Копировать код",
  },
  Notices: {
    SignOutUntold: "Выход на этом устройстве выполнен, но сервер уведомить не удалось: там вход остаётся действительным до истечения срока.",
    ModeImport: {
      TooLarge: "Файл слишком велик для файла режимов.",
      NotJson: "Файл не является файлом JSON.",
      NoModes: "В файле нет режимов.",
      Imported: (added: number, skipped: number) => `Импортировано режимов: ${added}${skipped ? `; пропущено записей: ${skipped}.` : "."}`,
      NotKept: (n: number) => `Импортировано режимов: ${n}, но сохранить их не удалось: хранилище заполнено. Они пропадут, когда это окно закроется.`,
      Unreadable: "Не удалось прочитать файл.",
    },
  },
};
