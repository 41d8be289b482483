#pragma once

#include "platform/seam/Seam.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace wm::test {

// Thrown (after the test has been marked failed) when the code under test asks the seam
// for more than the test scripted: a draw nobody expected is a fault, not a coin toss.
class ScriptExhausted : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A seam that replays a script: the uniform numbers to hand out, the date, the answers of
// message boxes. It records what the code did with it: reseeds, pauses, message boxes, and
// the order of all of these in log(). It installs itself for its lifetime.
class ScriptedSeam : public Seam {
public:
    struct MessageBoxCall {
        QString prompt;
        int code;
        QString title;
    };

    ScriptedSeam();
    ~ScriptedSeam() override;
    ScriptedSeam(const ScriptedSeam&) = delete;
    ScriptedSeam& operator=(const ScriptedSeam&) = delete;

    // The r that makes a draw 1 to n give k (the middle of k's band).
    static float uniformForDraw(int k, int n);

    void queueUniform(float r);
    void queueUniforms(std::initializer_list<float> rs);
    // The next draw 1 to n gives k.
    void queueDraw(int k, int n);
    // Several draws, each {k, n}, in the order they will be made.
    void queueDraws(std::initializer_list<std::pair<int, int>> draws);
    std::size_t pendingUniforms() const { return uniforms.size(); }

    void setShortDate(const QString& date) { scriptedDate = date; }
    // The answer of the next message box. Without one, an OK box answers 1 and a Yes/No
    // box fails the test.
    void queueMessageBoxAnswer(int answer);
    // What each wait for another program does, given the wait's number from 1 on: nothing
    // unless set (a scripted run never waits); the test's action may let a list go after so
    // many waits, or sleep a moment as a real wait would.
    void setWaitAction(std::function<void(int wait)> action) { waitAction = std::move(action); }
    int waitCount() const { return waits; }
    // For a forked copy editing the lists beside another: each wait sleeps a millisecond, for
    // the other's edits take moments, and the next `questions` Yes/No boxes answer Yes (wait on).
    void waitOnOtherProgramsForReal(int questions);

    int reseedCount() const { return reseeds; }
    const std::vector<double>& pauses() const { return pauseCounts; }
    const std::vector<MessageBoxCall>& messageBoxes() const { return boxes; }
    // "reseed", "uniform", "pause <count>", "window manager pause <ms>", "wait <ms>" and
    // "box <title>", in the order they happened.
    const QStringList& log() const { return events; }
    void clearRecords();

    void reseedFromClock() override;
    float nextUniform() override;
    QString shortDate() override;
    void cursorPause(double count) override;
    // Only logged: a scripted run never waits.
    void windowManagerPause(int milliseconds) override;
    // Logged, then the wait action, if any.
    void waitForOtherProgram(int milliseconds) override;
    int messageBox(const QString& prompt, int code, const QString& title) override;

private:
    [[noreturn]] void exhausted(const char* what);

    Seam* previous;
    std::deque<float> uniforms;
    std::deque<int> boxAnswers;
    std::function<void(int)> waitAction;
    int waits = 0;
    QString scriptedDate = QStringLiteral("13/12/2026");
    int reseeds = 0;
    std::vector<double> pauseCounts;
    std::vector<MessageBoxCall> boxes;
    QStringList events;
};

} // namespace wm::test
