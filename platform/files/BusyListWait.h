#pragma once

#include "platform/files/OpenFile.h"

#include <QString>

namespace wm {

// How an edit waits for a list that another program holds locked, never blocking the windows:
// it tries the lock again every tenth of a second while the windows run (the seam's wait).
// When the list is still held after 2.5 seconds, and every 30 seconds after the user chose to
// wait on, it asks whether to wait on (Yes/No), naming the list and the program that holds
// it. No gives the edit up: EditGivenUp (FileEditLock.h), before it read or wrote anything.
class BusyListWait {
public:
    static constexpr int turnMilliseconds = 100;
    static constexpr int turnsBeforeFirstQuestion = 25;
    static constexpr int turnsBetweenQuestions = 300;

    explicit BusyListWait(const QString& path) : shownPath(path) {}

    // One turn, for the lock that another program holds on the open list.
    void waitForHolderOf(const OpenFile& list);

private:
    QString shownPath;
    int turnsUntilQuestion = turnsBeforeFirstQuestion;
};

// The question and its title, for a list and the words that name its holder (LockHolder.h).
QString busyListQuestion(const QString& path, const QString& holder);
QString busyListTitle(const QString& path);

} // namespace wm
