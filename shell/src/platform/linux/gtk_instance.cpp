// Later starts of the program, heard on the main loop: each asks the window to show itself.
#include <glib-unix.h>

#include <memory>
#include <utility>

#include "platform/linux/gtk_instance.hpp"

namespace tallowmere::platform::linux_backend {
namespace {

struct Listening {
    const RunningInstance* instance;
    ShowWindow show;
};

struct Call {
    std::unique_ptr<InstanceCaller> caller;
    Listening* listening;
};

gboolean on_call_data(gint, GIOCondition, gpointer data) {
    auto* call = static_cast<Call*>(data);
    switch (call->caller->read_available()) {
        case InstanceCaller::Heard::More:
            return G_SOURCE_CONTINUE;
        case InstanceCaller::Heard::Asked:
            call->caller->answer(call->listening->show(call->caller->activation_token()));
            break;
        case InstanceCaller::Heard::Broken:
            break;
    }
    delete call;
    return G_SOURCE_REMOVE;
}

gboolean on_caller_waiting(gint, GIOCondition, gpointer data) {
    auto* listening = static_cast<Listening*>(data);
    while (auto caller = take_caller(*listening->instance)) {
        const int fd = caller->connection();
        auto* call = new Call{std::move(caller), listening};
        g_unix_fd_add(fd, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), on_call_data, call);
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace

void answer_later_starts(const RunningInstance& instance, ShowWindow show) {
    // Lives as long as the process: the instance does too.
    auto* listening = new Listening{&instance, std::move(show)};
    g_unix_fd_add(instance.listener(), G_IO_IN, on_caller_waiting, listening);
}

}  // namespace tallowmere::platform::linux_backend
