// Which window a window of ours belongs to: the board owns the dialogs, and a window shown over
// a dialog (a message box, the star of a fight) belongs to that dialog, so that window managers
// give the keyboard back to the dialog when it goes.
#include "platform/forms/Form.h"
#include "platform/x11/WindowOwner.h"

#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace wm {
namespace {

class frmOwner : public Form<frmOwner> {
public:
    void Form_Load() override
    {
        setClientTwips(3000, 1500);
        ownTheOtherWindows();
    }
};

class frmDialog : public Form<frmDialog> {
public:
    void Form_Load() override { setClientTwips(3000, 1500); }
};

// Like the star: over the whole screen, the window's that shows it.
class frmOver : public Form<frmOver> {
public:
    void Form_Load() override
    {
        setFrame(Frame::None);
        coverScreen();
        belongToTheWindowShowingIt();
    }
};

class OwnedWindows : public ::testing::Test {
protected:
    void SetUp() override { frmOwner::show(); }
    void TearDown() override
    {
        frmOver::unload();
        frmDialog::unload();
        frmOwner::unload();
    }

    // The window a message box shown now belongs to.
    static QWindow* ownerOfABoxShownNow()
    {
        QWidget box(nullptr, Qt::Dialog);
        giveToWindowInFront(&box);
        return box.windowHandle()->transientParent();
    }
    static QWindow* windowOf(QWidget& window) { return window.windowHandle(); }
};

TEST_F(OwnedWindows, ABoxBelongsToTheDialogInFrontWhichBelongsToTheBoard)
{
    frmDialog::show();
    EXPECT_EQ(windowOf(frmDialog::get())->transientParent(), windowOf(frmOwner::get()));
    EXPECT_EQ(ownerOfABoxShownNow(), windowOf(frmDialog::get()));

    frmDialog::get().hide();
    EXPECT_EQ(ownerOfABoxShownNow(), windowOf(frmOwner::get()));
}

TEST_F(OwnedWindows, TheStarBelongsToTheDialogThatShowsItWhichIsInFrontAgainOnceItHides)
{
    frmDialog::show();
    frmOver::show();
    EXPECT_EQ(windowOf(frmOver::get())->transientParent(), windowOf(frmDialog::get()));
    // A box shown over the star belongs to the star.
    EXPECT_EQ(ownerOfABoxShownNow(), windowOf(frmOver::get()));

    frmOver::get().hide();
    EXPECT_EQ(ownerOfABoxShownNow(), windowOf(frmDialog::get()));
}

} // namespace
} // namespace wm
