#pragma once

#include "dialogs/frmCreate.h"
#include "dialogs/frmFight.h"
#include "dialogs/frmSummon.h"
#include "engine/GlobalVariables.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace wm::test {

inline const QString summonListName = QStringLiteral("Summon List.txt");

// A fresh run for each case: its own program folder, a scripted seam, the shared state as
// at process start and no dialog loaded.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { resetGlobalVariables(); }
    void TearDown() override
    {
        frmSummon::unload();
        frmCreate::unload();
        frmFight::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetGlobalVariables();
    }

    TempProgramFolder programFolder;
    ScriptedSeam script;
};

} // namespace wm::test
