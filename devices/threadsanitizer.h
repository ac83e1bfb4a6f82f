#pragma once

#include <QEvent>

// Happens-before annotations for ThreadSanitizer, empty in every other build.
// Qt's libraries are not instrumented, so a hand-over through Qt's own queues
// (a posted event, a queued call) orders nothing that ThreadSanitizer sees:
// what one thread made before it posted and the other reads after it received
// then shows as a race. Releasing an address in the posting thread and
// acquiring the same address in the receiving thread tells it of that order.
//
// Between ORV_TSAN_IGNORE_ACCESSES_BEGIN and _END ThreadSanitizer records no
// memory access of the calling thread (its locks still count): for a call into
// Qt that hands objects Qt makes there to a thread of Qt's own, whose use of
// them Qt orders out of ThreadSanitizer's sight. Only Qt's code may run there.
#if defined(__SANITIZE_THREAD__)
extern "C" {
void __tsan_acquire(void* address);
void __tsan_release(void* address);
void __tsan_ignore_thread_begin();
void __tsan_ignore_thread_end();
}
#define ORV_TSAN_RELEASE(address) __tsan_release(address)
#define ORV_TSAN_ACQUIRE(address) __tsan_acquire(address)
#define ORV_TSAN_IGNORE_ACCESSES_BEGIN() __tsan_ignore_thread_begin()
#define ORV_TSAN_IGNORE_ACCESSES_END() __tsan_ignore_thread_end()
#else
#define ORV_TSAN_RELEASE(address) static_cast<void>(address)
#define ORV_TSAN_ACQUIRE(address) static_cast<void>(address)
#define ORV_TSAN_IGNORE_ACCESSES_BEGIN() static_cast<void>(0)
#define ORV_TSAN_IGNORE_ACCESSES_END() static_cast<void>(0)
#endif

namespace orv::devices {

// The type of an event that an event filter of the application sees: every
// event of its thread passes there, also those that another thread made and
// Qt handed over, in an order that ThreadSanitizer cannot see. Reading their
// type is all such a filter does with most of them, and is not recorded.
inline QEvent::Type filteredEventType(const QEvent& event)
{
    ORV_TSAN_IGNORE_ACCESSES_BEGIN();
    const QEvent::Type type = event.type();
    ORV_TSAN_IGNORE_ACCESSES_END();
    return type;
}

} // namespace orv::devices
