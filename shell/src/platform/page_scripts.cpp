#include "platform/page_scripts.hpp"

namespace tallowmere::platform::page_scripts {
namespace {

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string with_names(std::string text) {
    text = replace_all(std::move(text), "@INTERNALS@", kInternalsObject);
    text = replace_all(std::move(text), "@CHANNEL@", kBridgeChannel);
    return replace_all(std::move(text), "@DRAG@", kDragRegionAttribute);
}

}  // namespace

std::string command_bridge(std::string_view invoke_key) {
    // The key stays in the closure; the channel is taken now so a page cannot swap it later.
    std::string script = R"JS((() => {
  const channel = window.webkit && window.webkit.messageHandlers &&
      window.webkit.messageHandlers.@CHANNEL@;
  if (!channel || window.@INTERNALS@) return;
  const key = "@KEY@";
  const post = channel.postMessage.bind(channel);
  const invoke = (cmd, args = {}) =>
    post(JSON.stringify({ cmd: String(cmd), args, key })).then(
      (reply) => (typeof reply === "string" ? JSON.parse(reply) : reply),
      (error) => { throw error instanceof Error ? error.message : String(error); });
  Object.defineProperty(window, "@INTERNALS@", {
    value: Object.freeze({ invoke, plugins: {} }),
    writable: false, configurable: false, enumerable: false,
  });
})();
)JS";
    return replace_all(with_names(std::move(script)), "@KEY@", invoke_key);
}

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

}  // namespace tallowmere::platform::page_scripts
