/*
 * Installs itself as the process's seam on construction and puts the previous seam back on
 * destruction, so instances must end in the reverse order of their creation. Uniform numbers and
 * message box answers are handed out first in, first out from their queues. Each call is appended
 * to the event log. Asking for an unscripted uniform, or for an unscripted Yes/No answer, marks
 * the test failed and throws ScriptExhausted.
 */
#include "tests/support/ScriptedSeam.h"

#include "platform/seam/RandomDraw.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace wm::test {

ScriptedSeam::ScriptedSeam()
    : previous(&seam())
{
    installSeam(this);
}

ScriptedSeam::~ScriptedSeam()
{
    installSeam(previous);
}

float ScriptedSeam::uniformForDraw(int k, int n)
{
    if (n < 1 || k < 1 || k > n)
        throw std::invalid_argument("a draw 1 to n cannot give k");
    // For k = 2 and n = 4 this gives 1.5 / 4 = 0.375. The check below makes sure that rounding to
    // float still lands in k's band.
    const auto r = static_cast<float>((k - 0.5) / n);
    if (drawOneToFromUniform(n, r) != k)
        throw std::logic_error("no single-precision r gives this draw");
    return r;
}

void ScriptedSeam::queueUniform(float r)
{
    uniforms.push_back(r);
}

void ScriptedSeam::queueUniforms(std::initializer_list<float> rs)
{
    uniforms.insert(uniforms.end(), rs.begin(), rs.end());
}

void ScriptedSeam::queueDraw(int k, int n)
{
    uniforms.push_back(uniformForDraw(k, n));
}

void ScriptedSeam::queueDraws(std::initializer_list<std::pair<int, int>> draws)
{
    for (const auto& [k, n] : draws)
        queueDraw(k, n);
}

void ScriptedSeam::queueMessageBoxAnswer(int answer)
{
    boxAnswers.push_back(answer);
}

void ScriptedSeam::waitOnOtherProgramsForReal(int questions)
{
    // The wait number passed in is ignored: every wait just sleeps one millisecond.
    setWaitAction([](int) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    // Appends `questions` Yes answers after any answers already queued.
    boxAnswers.insert(boxAnswers.end(), questions, vbYes);
}

void ScriptedSeam::clearRecords()
{
    // Clears only the records. Queued uniforms, box answers, the wait action and the date are
    // kept.
    reseeds = 0;
    waits = 0;
    pauseCounts.clear();
    boxes.clear();
    events.clear();
}

void ScriptedSeam::exhausted(const char* what)
{
    ADD_FAILURE() << "The code asked the scripted seam for " << what << " that the test did not script";
    throw ScriptExhausted(what);
}

void ScriptedSeam::reseedFromClock()
{
    ++reseeds;
    events.append(QStringLiteral("reseed"));
}

float ScriptedSeam::nextUniform()
{
    if (uniforms.empty())
        exhausted("a uniform number");
    const float r = uniforms.front();
    uniforms.pop_front();
    events.append(QStringLiteral("uniform"));
    return r;
}

QString ScriptedSeam::shortDate()
{
    return scriptedDate;
}

void ScriptedSeam::cursorPause(double count)
{
    pauseCounts.push_back(count);
    // The pause count is logged with no decimals, for example "pause 3".
    events.append(QStringLiteral("pause %1").arg(count, 0, 'f', 0));
}

void ScriptedSeam::windowManagerPause(int milliseconds)
{
    events.append(QStringLiteral("window manager pause %1").arg(milliseconds));
}

void ScriptedSeam::waitForOtherProgram(int milliseconds)
{
    events.append(QStringLiteral("wait %1").arg(milliseconds));
    ++waits;
    if (waitAction)
        waitAction(waits);
}

int ScriptedSeam::messageBox(const QString& prompt, int code, const QString& title)
{
    boxes.push_back({prompt, code, title});
    events.append(QStringLiteral("box ") + title);
    if (!boxAnswers.empty()) {
        const int answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }
    // The low four bits of the code hold the button set. A Yes/No box needs a scripted answer,
    // while any other box answers vbOK.
    if ((code & 0xF) == vbYesNo)
        exhausted("the answer of a Yes/No message box");
    return vbOK;
}

} // namespace wm::test
