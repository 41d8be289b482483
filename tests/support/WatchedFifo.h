#pragma once

#include <QString>

#include <functional>

namespace wm::test {

// A named pipe made in place of a data file, for tests that the program refuses it at once.
// Code that opened it and waited for the other end would hang the test for ever, so the
// other end is opened after a second of waiting: the wait ends (with an end of file, or a
// broken pipe that does not end the test run) and the test sees it as a failure.
class WatchedFifo {
public:
    explicit WatchedFifo(const QString& path);
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    // Runs action (which may throw): true when it ended before the other end was opened.
    bool endsWithoutWaiting(const std::function<void()>& action) const;

private:
    QString fifoPath;
};

} // namespace wm::test
