// Preloaded into the programs of a ThreadSanitizer build (cmake/OrvSanitize.cmake).
//
// Qt starts child processes with clone(CLONE_VM | CLONE_VFORK): the child runs
// in the parent's memory until it executes the new program. ThreadSanitizer's
// clone interceptor then runs its bookkeeping for a forked child inside that
// shared memory, resetting the parent's own state, and every later access of
// the parent's threads shows as a race. This clone hands ThreadSanitizer a
// child of its own memory instead: without CLONE_VM and CLONE_VFORK the call is
// a plain fork that runs the child function on the given stack, which
// ThreadSanitizer handles as it handles fork(). The child still only prepares
// and executes the program, as with vfork; the parent no longer waits for the
// exec, which callers of clone cannot tell from a scheduling delay.
// The next clone in the search order is ThreadSanitizer's interceptor.
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

namespace {

using CloneFunction = int (*)(int (*)(void*), void*, int, void*, ...);

CloneFunction next_clone()
{
    static const auto next = reinterpret_cast<CloneFunction>(dlsym(RTLD_NEXT, "clone"));
    return next;
}

} // namespace

// glibc's clone reads the thread ids and the TLS block only where the flags
// ask for them, so they are passed on as they came.
extern "C" int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...)
{
    va_list rest;
    va_start(rest, arg);
    auto* parent_tid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    auto* child_tid = va_arg(rest, pid_t*);
    va_end(rest);
    constexpr int shared_vfork = CLONE_VM | CLONE_VFORK;
    if ((flags & shared_vfork) == shared_vfork)
        flags &= ~shared_vfork;
    return next_clone()(fn, stack, flags, arg, parent_tid, tls, child_tid);
}
