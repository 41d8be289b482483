#include "tests/support/WatchedFifo.h"

#include <QFile>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace wm::test {

WatchedFifo::WatchedFifo(const QString& path) : fifoPath(path)
{
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        throw std::runtime_error("cannot make the pipe " + path.toStdString());
}

bool WatchedFifo::endsWithoutWaiting(const std::function<void()>& action) const
{
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool otherEndOpened = false;
    // A writer whose reader is gone gets EPIPE instead of ending the process.
    const auto oldPipeHandler = std::signal(SIGPIPE, SIG_IGN);
    std::thread watch([&] {
        std::unique_lock lock(mutex);
        if (ended.wait_for(lock, std::chrono::seconds(1), [&] { return done; }))
            return;
        otherEndOpened = true;
        // Read and write end at once: it wakes an open waiting for either, and closing it
        // again leaves a reader an end of file and a writer a broken pipe.
        const int fd = ::open(QFile::encodeName(fifoPath).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    });
    const auto finish = [&] {
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        ended.notify_one();
        watch.join();
        std::signal(SIGPIPE, oldPipeHandler);
    };
    try {
        action();
    } catch (...) {
        finish();
        throw;
    }
    finish();
    return !otherEndOpened;
}

} // namespace wm::test
