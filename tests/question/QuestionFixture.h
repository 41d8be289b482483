#pragma once

#include "dialogs/frmCindrel.h"
#include "dialogs/frmQuestion.h"
#include "dialogs/frmTomeOfKnowledge.h"
#include "tests/board/BoardFixture.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace wm::test {

// A run with a spirit on the board (its timer stopped) and the question dialog opened
// from the board's Question area.
class QuestionTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        loadBoard();
        script.clearRecords();
    }
    void TearDown() override
    {
        frmQuestion::unload();
        frmCindrel::unload();
        frmTomeOfKnowledge::unload();
        BoardTest::TearDown();
    }

    frmQuestion& openDialog()
    {
        emit board().lblQuestion->clicked();
        return frmQuestion::get();
    }

    // Types into the question box key by key; "\n" is the Enter key.
    static void type(frmQuestion& dialog, const QString& text)
    {
        dialog.Text1->setFocus();
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(dialog.Text1, Qt::Key_Return);
            QTest::keyClicks(dialog.Text1, lines[i]);
        }
    }

    // Opens the dialog, types the question and presses "QUESTION THE SPIRIT".
    frmQuestion& ask(const QString& typed)
    {
        frmQuestion& dialog = openDialog();
        dialog.Text1->clear();
        type(dialog, typed);
        QTest::mouseClick(dialog.cmdAsk, Qt::LeftButton);
        return dialog;
    }

    // Closes a window with its close box and lets the deferred deletion happen.
    template <class Window>
    static void closeWithCloseBox()
    {
        Window::get().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace wm::test
