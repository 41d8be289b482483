// A box run modal without Qt knowing it modal (the message boxes under i3): while it shows, the
// program's other windows take no input from the window system, the windows the box opens take
// theirs, and once it is answered all input reaches them again.
#include "platform/x11/ModalWithoutActivation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace wm {
namespace {

// Counts the events of one type that reach an object, past the application's filters.
class Arrivals : public QObject {
public:
    Arrivals(QObject* target, QEvent::Type type) : target_(target), type_(type) { target->installEventFilter(this); }
    ~Arrivals() override { target_->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            ++count;
        return false;
    }

private:
    QObject* target_;
    QEvent::Type type_;
};

enum class Target {
    OtherWindow,         // another top-level widget of ours
    OtherWindowsHandle,  // its window, which the window system's events reach first
    WindowOfTheBox,      // a menu the box opened
};

struct Case {
    const char* name;
    Target target;
    std::function<std::unique_ptr<QEvent>()> event;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

std::unique_ptr<QEvent> mousePress()
{
    return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                         Qt::LeftButton, Qt::NoModifier);
}

const Case cases[] = {
    {"click", Target::OtherWindow, mousePress},
    {"clickOnTheWindow", Target::OtherWindowsHandle, mousePress},
    {"key", Target::OtherWindow, [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"); }},
    {"wheel", Target::OtherWindow,
     [] {
         return std::make_unique<QWheelEvent>(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                                              Qt::NoModifier, Qt::NoScrollPhase, false);
     }},
    {"activation", Target::OtherWindow, [] { return std::make_unique<QEvent>(QEvent::WindowActivate); }},
    {"closeBox", Target::OtherWindowsHandle, [] { return std::make_unique<QCloseEvent>(); }},
    {"clickInTheBoxsMenu", Target::WindowOfTheBox, mousePress},
};

// Ends a box the user could not answer, so that a failing test ends too.
void endIfStillShown(QMessageBox& box)
{
    if (box.isVisible())
        box.done(QMessageBox::NoButton);
}

class ModalWithoutActivation : public ::testing::TestWithParam<Case> {
protected:
    QWidget other;
    QMessageBox box;
    QMenu* boxMenu = new QMenu(&box);

    ModalWithoutActivation()
    {
        other.show();
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
    }

    QObject* target() const
    {
        switch (GetParam().target) {
        case Target::OtherWindow:
            return const_cast<QWidget*>(&other);
        case Target::OtherWindowsHandle:
            return other.windowHandle();
        case Target::WindowOfTheBox:
            return boxMenu;
        }
        return nullptr;
    }

    // Whether the case's event, from the window system, reaches its target.
    bool arrives() const
    {
        const std::unique_ptr<QEvent> event = GetParam().event();
        Arrivals arrivals(target(), event->type());
        QSpontaneKeyEvent::setSpontaneous(event.get());
        QApplication::instance()->notify(target(), event.get());
        return arrivals.count == 1;
    }
};

TEST_P(ModalWithoutActivation, OtherWindowsTakeNoInputWhileTheBoxShows)
{
    const bool reachesOverTheBox = GetParam().target == Target::WindowOfTheBox;
    std::optional<bool> arrivedOverTheBox;
    QTimer::singleShot(0, &box, [&] {
        if (GetParam().target == Target::WindowOfTheBox)
            boxMenu->popup(box.geometry().center());
        arrivedOverTheBox = arrives();
        boxMenu->hide();
        // The box itself takes the user's answer.
        QTest::keyClick(box.button(QMessageBox::Yes), Qt::Key_Space);
        endIfStillShown(box);
    });
    EXPECT_EQ(execWithoutActivation(box), QMessageBox::Yes);
    ASSERT_TRUE(arrivedOverTheBox);
    EXPECT_EQ(*arrivedOverTheBox, reachesOverTheBox);
    EXPECT_FALSE(box.isVisible());

    other.show();
    EXPECT_TRUE(arrives());
}

INSTANTIATE_TEST_SUITE_P(Input, ModalWithoutActivation, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A box run while another shows takes the input from it until it is answered.
TEST(ModalWithoutActivationNested, TheBoxShownLastAloneTakesInput)
{
    QMessageBox outer;
    QMessageBox inner;
    std::optional<int> innerAnswer;
    bool outerAnsweredOverInner = true;
    QTimer::singleShot(0, &outer, [&] {
        QTimer::singleShot(0, &inner, [&] {
            QTest::keyClick(&outer, Qt::Key_Escape);
            outerAnsweredOverInner = !outer.isVisible();
            QTest::keyClick(&inner, Qt::Key_Escape);
            endIfStillShown(inner);
        });
        innerAnswer = execWithoutActivation(inner);
        QTest::keyClick(&outer, Qt::Key_Escape);
        endIfStillShown(outer);
    });
    EXPECT_EQ(execWithoutActivation(outer), QMessageBox::Ok);
    EXPECT_FALSE(outerAnsweredOverInner);
    EXPECT_EQ(innerAnswer, QMessageBox::Ok);
}

} // namespace
} // namespace wm
