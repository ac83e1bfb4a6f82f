#pragma once

// Child processes that end with the test program that started them, however
// it ends: a crash, an abort or a time-out's kill included.

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace orv::test {

// The kernel kills the child of `process` when the thread that starts it is
// gone, so start it from the test's main thread. Where the test program ended
// before the child could ask for that, the child ends at once.
inline void end_child_with_test(QProcess& process)
{
    process.setChildProcessModifier([parent = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
    });
}

} // namespace orv::test
