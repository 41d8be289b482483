/*
 * Forks the test process into a copy that runs body and leaves through _exit, with 0 or 1
 * depending on whether body threw or failed an expectation. The parent keeps only the pid. The
 * destructor waits for the copy so that none outlives its object, and wait caches the status so
 * later calls return it unchanged.
 */
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace wm::test {

ChildProcess::ChildProcess(const std::function<void()>& body) : pid(::fork())
{
    // The fork failed, so no copy exists and the constructor throws in the parent.
    if (pid < 0)
        throw std::runtime_error("cannot fork a child process");
    if (pid > 0)
        return;
    // This starts true, so a throw out of body, caught below, still ends the copy with exit status
    // 1.
    bool failed = true;
    try {
        body();
        failed = ::testing::Test::HasFailure();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "child process %d: %s\n", static_cast<int>(::getpid()), error.what());
    } catch (...) {
    }
    ::_exit(failed ? 1 : 0);
}

ChildProcess::~ChildProcess()
{
    wait();
}

int ChildProcess::wait()
{
    if (status >= 0)
        return status;
    int raw = 0;
    while (::waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    // A copy killed by signal 9 reports 137 (128 plus 9). The cached value makes a second wait, or
    // the destructor's wait, return without calling waitpid again.
    status = WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : WEXITSTATUS(raw);
    return status;
}

} // namespace wm::test
