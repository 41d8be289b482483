#pragma once

#include <functional>
#include <sys/types.h>

namespace wm::test {

// A forked copy of the test process running body, as a second program on the same files
// would. The copy ends with _exit once body returns: 0, or 1 when body failed an expectation
// or threw. body may end it sooner with _exit of its own, as a kill at that moment would: no
// destructor of the copy runs either way.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& body);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits for the copy's end: its exit status, or 128 plus the signal that ended it.
    int wait();

private:
    pid_t pid;
    int status = -1;
};

} // namespace wm::test
