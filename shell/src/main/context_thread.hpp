#pragma once
// Builds the application context on a thread of its own with a large stack.
#include <pthread.h>

#include <cstddef>

#include "context/application_context.hpp"

namespace tallowmere {

inline constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;
inline constexpr const char* kContextThreadName = "context-builder";  // at most 15 characters

using ThreadCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
using ContextBody = ApplicationContext (*)();

// Starts the thread, joins it and hands back its context. A thread that cannot be started is
// fatal ("unable to create thread with 8MiB stack", exit 101); a body that fails ends the
// process from the thread with one line on standard error and exit 101.
ApplicationContext create_context_on_thread(ThreadCreate create = &pthread_create,
                                            ContextBody body = &context_thread_body);

}  // namespace tallowmere
