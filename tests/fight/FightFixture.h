#pragma once

#include "dialogs/frmFight.h"
#include "dialogs/frmStar.h"
#include "engine/GlobalVariables.h"
#include "engine/SpiritLevels.h"
#include "platform/files/AtomicFile.h"
#include "platform/forms/Label.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

// Texts and bytes in failure messages, as text rather than as arrays of code units.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n")).toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (const QString& text : texts) {
        PrintTo(text, os);
        *os << ' ';
    }
    *os << '}';
}

namespace wm::test {

inline const QString summonListName = QStringLiteral("Summon List.txt");
inline const QString damnedMarkerName = QStringLiteral("DAMNED.txt");
inline const QStringList levelListNames = {
    QStringLiteral("Level One Spirit List.txt"),
    QStringLiteral("Level Two Spirit List.txt"),
    QStringLiteral("Level Three Spirit List.txt"),
    QStringLiteral("Level Four Spirit List.txt"),
};

// n distinct summon-list entries, "Spirit 1 ! Bound 1" and on.
inline QStringList numberedEntries(int n)
{
    QStringList entries;
    for (int i = 1; i <= n; ++i)
        entries.append(QStringLiteral("Spirit %1 ! Bound %1").arg(i));
    return entries;
}

// A fresh run for each case: its own program folder, a scripted seam, the shared state as at
// process start, no window loaded and no fault hook.
class FightTest : public ::testing::Test {
protected:
    void SetUp() override { resetGlobalVariables(); }
    void TearDown() override
    {
        setAtomicFaultHook({});
        frmFight::unload();
        frmStar::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetGlobalVariables();
    }

    // The present spirit of a drawn (not unique) run.
    void meet(const QString& level, const QString& name, const QString& description = QStringLiteral(" A spirit"))
    {
        spiritLevel = level;
        spirit.name = name;
        spirit.description = description;
    }
    void alignElements(int count)
    {
        airAligned = count > 0;
        earthAligned = count > 1;
        waterAligned = count > 2;
        fireAligned = count > 3;
    }

    // The summon list as the program writes it: the entries, "@" and one empty line.
    void writeSummonList(const QStringList& entries)
    {
        programFolder.write(summonListName, summonListBytes(entries));
    }
    static QByteArray summonListBytes(const QStringList& entries)
    {
        return TempProgramFolder::crlfLines(entries + QStringList{QStringLiteral("@"), QString()});
    }
    QByteArray summonList() const { return programFolder.read(summonListName); }

    frmFight& dialog() { return frmFight::get(); }
    // The Fight button pressed with a scripted roll, followed by the outcome's uniform
    // numbers: the roll is the first draw, so anything drawn before it would take its place.
    void fightWithRoll(int roll, std::initializer_list<float> outcomeUniforms = {})
    {
        script.queueDraw(roll, 10);
        script.queueUniforms(outcomeUniforms);
        dialog().cmdFight_Click();
    }

    TempProgramFolder programFolder;
    ScriptedSeam script;
};

} // namespace wm::test
