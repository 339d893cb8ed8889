/*
 * Builds the JavaScript the shell puts into pages, each a self-running function in a raw string
 * whose @NAME@ placeholders are filled from constants by text substitution. command_bridge defines
 * a frozen internals object whose invoke numbers each call, dispatches a request event and waits
 * for the reply event with the same id. bridge_channel, which acts only in the top frame and only
 * when the message handler exists, turns request events into handler messages carrying the invoke
 * key and answers them with reply events. The plugin scripts call internals.invoke and do nothing
 * when the object is absent; the download scripts only raise events on the page.
 */
#include "platform/page_scripts.hpp"

namespace tallowmere::platform::page_scripts {
namespace {

// The search resumes after the inserted text (at + to.size()), so a replacement that contains
// `from` is not scanned again: replacing "@K@" in "a@K@b" with "@K@x" stops after one pass.
std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A placeholder that a script does not use is simply not found; each one that is found is replaced
// wherever it appears.
std::string with_names(std::string text) {
    text = replace_all(std::move(text), "@INTERNALS@", kInternalsObject);
    text = replace_all(std::move(text), "@CHANNEL@", kBridgeChannel);
    text = replace_all(std::move(text), "@REQUEST@", kRequestEvent);
    text = replace_all(std::move(text), "@REPLY@", kReplyEvent);
    text = replace_all(std::move(text), "@TOO_LARGE@", kOversizedMessage);
    text = replace_all(std::move(text), "@DOWNLOAD_START@", kDownloadStartEvent);
    text = replace_all(std::move(text), "@DOWNLOAD@", kDownloadEvent);
    return replace_all(std::move(text), "@DRAG@", kDragRegionAttribute);
}

}  // namespace

// invoke_key goes verbatim into a double-quoted script string, so it must hold no quote, backslash
// or line break. Example: "7\n{...}" splits at index 1 into id 7 and a body of length minus 2.
// Text with no newline, or with nothing before it, is dropped unanswered.
std::string bridge_channel(std::string_view invoke_key) {
    // Requests arrive as "<id>\n<JSON of cmd and args>"; the size is checked before any parsing.
    std::string script = R"JS((() => {
  const channel = window.webkit && window.webkit.messageHandlers &&
      window.webkit.messageHandlers.@CHANNEL@;
  if (!channel || window !== window.top) return;
  const key = "@KEY@";
  const post = channel.postMessage.bind(channel);
  const answer = (id, reply) => document.dispatchEvent(
      new CustomEvent("@REPLY@", { detail: JSON.stringify({ id, ...reply }) }));
  document.addEventListener("@REQUEST@", (event) => {
    const request = event.detail;
    if (typeof request !== "string") return;
    const cut = request.indexOf("\n");
    const id = Number(request.slice(0, cut));
    if (cut < 1 || !Number.isSafeInteger(id)) return;
    if (request.length - cut - 1 > @LIMIT@) return answer(id, { ok: false, error: "@TOO_LARGE@" });
    let message;
    try {
      const { cmd, args } = JSON.parse(request.slice(cut + 1));
      message = JSON.stringify({ cmd: String(cmd), args, key });
    } catch {
      return answer(id, { ok: false, error: "malformed bridge message" });
    }
    post(message).then(
      (reply) => answer(id, { ok: true, value: typeof reply === "string" ? JSON.parse(reply) : reply }),
      (error) => answer(id, { ok: false, error: error instanceof Error ? error.message : String(error) }));
  });
})();
)JS";
    // The key is substituted last, so text inside it is never rewritten by the other
    // substitutions.
    script = replace_all(with_names(std::move(script)), "@LIMIT@", std::to_string(kMaxBridgeMessageChars));
    return replace_all(std::move(script), "@KEY@", invoke_key);
}

// Returns early when the object already exists, so a second run keeps the first pending map. Ids
// count up from 1, a reply whose id is unknown is ignored, and an absent value resolves to null.
// If JSON.stringify throws, as for cyclic args, the call is rejected at once and its id is
// dropped.
std::string command_bridge() {
    return with_names(R"JS((() => {
  if (window.@INTERNALS@) return;
  const pending = new Map();
  let last = 0;
  document.addEventListener("@REPLY@", (event) => {
    if (typeof event.detail !== "string") return;
    const reply = JSON.parse(event.detail);
    const call = pending.get(reply.id);
    if (!call) return;
    pending.delete(reply.id);
    if (reply.ok) call.resolve(reply.value ?? null);
    else call.reject(String(reply.error));
  });
  const invoke = (cmd, args = {}) => new Promise((resolve, reject) => {
    const id = ++last;
    pending.set(id, { resolve, reject });
    try {
      const body = JSON.stringify({ cmd: String(cmd), args });
      document.dispatchEvent(new CustomEvent("@REQUEST@", { detail: id + "\n" + body }));
    } catch (error) {
      pending.delete(id);
      reject(String(error));
    }
  });
  Object.defineProperty(window, "@INTERNALS@", {
    value: Object.freeze({ invoke, plugins: {} }),
    writable: false, configurable: false, enumerable: false,
  });
})();
)JS");
}

// Separators are fixed to the forward slash and colon.
std::string path_internals() {
    return with_names(R"JS((() => {
  const internals = window.@INTERNALS@;
  if (internals) internals.plugins.path = Object.freeze({ sep: "/", delimiter: ":" });
})();
)JS");
}

std::string event_internals() {
    return with_names(R"JS((() => {
  const internals = window.@INTERNALS@;
  if (!internals) return;
  internals.plugins.event = Object.freeze({
    unregisterListener: (event, eventId) =>
      internals.invoke("plugin:event|unlisten", { event, eventId }),
  });
})();
)JS");
}

// Only a primary-button press on an element that itself has the attribute, with any value but
// "false", acts; ancestors are not checked. The default is prevented so no text selection starts,
// and event.detail 2, the second click of a double click, toggles maximize instead of dragging.
std::string drag_region_handler() {
    return with_names(R"JS((() => {
  const internals = window.@INTERNALS@;
  if (!internals) return;
  document.addEventListener("mousedown", (event) => {
    if (event.button !== 0 || !(event.target instanceof Element)) return;
    const value = event.target.getAttribute("@DRAG@");
    if (value === null || value === "false") return;
    event.preventDefault();
    event.stopImmediatePropagation();
    internals.invoke(event.detail === 2 ? "plugin:window|internal_toggle_maximize"
                                        : "plugin:window|start_dragging");
  });
})();
)JS");
}

// Only links with target "_blank" to http, https, mailto or tel addresses go to the shell's open
// command. Clicks another handler already prevented, and all other links, keep their usual
// behaviour.
std::string link_handler() {
    return with_names(R"JS((() => {
  const internals = window.@INTERNALS@;
  if (!internals) return;
  const opens = /^(https?:\/\/|mailto:|tel:)/i;
  window.addEventListener("click", (event) => {
    if (event.defaultPrevented || !(event.target instanceof Element)) return;
    const link = event.target.closest("a");
    if (!link || link.target !== "_blank" || !opens.test(link.href)) return;
    event.preventDefault();
    internals.invoke("plugin:shell|open", { path: link.href });
  });
})();
)JS");
}

// alert returns before the dialog is answered, and confirm returns the invoke promise rather than
// a boolean.
std::string dialog_replacements() {
    return with_names(R"JS((() => {
  const internals = window.@INTERNALS@;
  if (!internals) return;
  window.alert = (message) => {
    internals.invoke("plugin:dialog|message", { message: String(message ?? "") });
  };
  window.confirm = (message) =>
    internals.invoke("plugin:dialog|confirm", { message: String(message ?? "") });
})();
)JS");
}

// permission reads "denied" until is_permission_granted answers. requestPermission stores whatever
// value it resolves with, and constructing a Notification only sends notify.
std::string notification_replacement() {
    return with_names(R"JS((() => {
  const internals = window.@INTERNALS@;
  if (!internals) return;
  let permission = "denied";
  function Notification(title, options = {}) {
    internals.invoke("plugin:notification|notify", { title: String(title), ...options });
  }
  Notification.requestPermission = () =>
    internals.invoke("plugin:notification|request_permission").then((value) => {
      permission = value;
      return value;
    });
  Object.defineProperty(Notification, "permission", { get: () => permission, enumerable: true });
  window.Notification = Notification;
  internals.invoke("plugin:notification|is_permission_granted").then((granted) => {
    permission = granted ? "granted" : "denied";
  });
})();
)JS");
}

// The start event carries no detail.
std::string download_start_report() {
    return with_names(R"JS(document.dispatchEvent(new CustomEvent("@DOWNLOAD_START@"));)JS");
}

// The end event's detail is "finished" or "failed".
std::string download_report(bool finished) {
    return replace_all(with_names(R"JS(document.dispatchEvent(new CustomEvent("@DOWNLOAD@", { detail: "@END@" }));)JS"),
                       "@END@", finished ? "finished" : "failed");
}

}  // namespace tallowmere::platform::page_scripts
