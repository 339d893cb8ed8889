#include "main/context_thread.hpp"

#include <cstring>
#include <optional>
#include <string>

#include "platform/fatal.hpp"

namespace tallowmere {
namespace {

struct Slot {
    ContextBody body;
    std::optional<ApplicationContext> result;
};

void* run_body(void* data) {
    auto& slot = *static_cast<Slot*>(data);
    pthread_setname_np(pthread_self(), kContextThreadName);
    try {
        slot.result.emplace(slot.body());
    } catch (...) {
        // A body other than the default one may throw; it ends the same way.
        exit_on_context_failure();
    }
    return nullptr;
}

}  // namespace

ApplicationContext create_context_on_thread(ThreadCreate create, ContextBody body) {
    Slot slot{body, std::nullopt};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    int status = pthread_attr_setstacksize(&attributes, kContextThreadStack);
    pthread_t thread{};
    if (status == 0) status = create(&thread, &attributes, &run_body, &slot);
    pthread_attr_destroy(&attributes);
    if (status != 0)
        platform::fatal_exit(std::string("unable to create thread with 8MiB stack: ") + std::strerror(status));
    if (const int joined = pthread_join(thread, nullptr); joined != 0)
        platform::fatal_exit(std::string("unable to join the context thread: ") + std::strerror(joined));
    // run_body either filled the slot or ended the process.
    return std::move(*slot.result);
}

}  // namespace tallowmere
