// Fitting a caption to its control: left as it is when it fits, a little smaller on one line,
// wrapped on two lines rather than shrunk below 8 points, and never below 8 points.
#include "platform/forms/CommandButton.h"
#include "platform/forms/FitCaption.h"
#include "platform/forms/Label.h"
#include "platform/forms/Twips.h"
#include "tests/gui_support/CaptionCheck.h"

#include <QFontMetrics>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace wm::test {
namespace {

// The three controls fitCaption is run on; by the cases below, the label and the command button
// can wrap their caption and the option button cannot.
enum class Kind { Label, CommandButton, OptionButton };

const QString caption = QStringLiteral("Summon Spirit");
constexpr double designPoints = 12;

// Pixel width of the text in the Lydian font at a given size, used to make a box wide enough for
// the longer word but not for both.
int widthAt(double points, const QString& text)
{
    return QFontMetrics(lydianFont(points)).horizontalAdvance(text);
}

// Height of one line at a given size; two of these plus a few pixels make a box tall enough for a
// two-line caption.
int lineSpacingAt(double points)
{
    return QFontMetrics(lydianFont(points)).lineSpacing();
}

// Each control starts at the 12-point design font, so fitCaption always begins from the size a
// form would give it. The parent owns the control and deletes it.
QWidget* makeControl(Kind kind, QWidget* parent)
{
    QWidget* control = nullptr;
    switch (kind) {
    case Kind::Label:
        control = new Label(parent, QStringLiteral("label"));
        static_cast<Label*>(control)->setText(caption);
        break;
    case Kind::CommandButton:
        control = new CommandButton(parent, QStringLiteral("button"), caption);
        break;
    case Kind::OptionButton:
        control = new QRadioButton(caption, parent);
        control->setObjectName(QStringLiteral("option"));
        break;
    }
    control->setFont(lydianFont(designPoints));
    return control;
}

// The control's width at which its caption stands on one line at `points` and no wider.
int oneLineWidth(Kind kind, double points)
{
    // The stack parent deletes the measured control on return; only its size-hint width is kept.
    QWidget parent;
    QWidget* control = makeControl(kind, &parent);
    control->setFont(lydianFont(points));
    return control->sizeHint().width();
}

// A label counts as one line by whether its word wrap is off, not by its width. Any other control
// counts as one line when its size hint fits its width.
bool standsOnOneLine(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return !label->wordWrap();
    return control->sizeHint().width() <= control->width();
}

TEST(FitCaption, KeepsTheDesignSizeShrinksToEightPointsThenWraps)
{
    // Wide enough for the longer word at the design size, too narrow for both words on one
    // line even at 8 points.
    const int wordsWidth =
        std::max(widthAt(designPoints, QStringLiteral("Summon")), widthAt(designPoints, QStringLiteral("Spirit")));
    // The box size is computed when its case runs. fewestPoints and mostPoints bound the size
    // fitCaption may choose. For a box exactly one line wide at 10 points that is 10 to 11.75, so
    // shrinking is required but the exact step is not fixed.
    const struct {
        const char* what;
        Kind kind;
        std::function<QSize()> size;
        double fewestPoints;
        double mostPoints;
        bool oneLine;
        bool whole;
    } cases[] = {
        {"a label that fits", Kind::Label, [] { return QSize(oneLineWidth(Kind::Label, designPoints) + 4, 30); },
         designPoints, designPoints, true, true},
        {"a label that fits at 10 points", Kind::Label, [] { return QSize(oneLineWidth(Kind::Label, 10), 30); }, 10,
         designPoints - 0.25, true, true},
        {"a label that fits on one line only below 8 points, two lines at the design size", Kind::Label,
         [&] { return QSize(wordsWidth + 4, 2 * lineSpacingAt(designPoints) + 4); }, designPoints, designPoints,
         false, true},
        {"a label whose two lines fit below the design size", Kind::Label,
         [&] { return QSize(wordsWidth + 4, 2 * lineSpacingAt(9) + 1); }, smallestReadablePoints,
         designPoints - 0.25, false, true},
        {"a label too small for anything", Kind::Label, [] { return QSize(20, 8); }, smallestReadablePoints,
         smallestReadablePoints, false, false},
        {"a command button that fits", Kind::CommandButton,
         [] { return QSize(oneLineWidth(Kind::CommandButton, designPoints), 30); }, designPoints, designPoints, true,
         true},
        {"a command button that fits on two lines", Kind::CommandButton,
         [&] { return QSize(wordsWidth + 12, 2 * lineSpacingAt(designPoints) + 10); }, designPoints, designPoints,
         false, true},
        {"an option button that fits at 10 points", Kind::OptionButton,
         [] { return QSize(oneLineWidth(Kind::OptionButton, 10), 30); }, 10, designPoints - 0.25, true, true},
        {"an option button, which cannot wrap, too narrow at 8 points", Kind::OptionButton,
         [] { return QSize(oneLineWidth(Kind::OptionButton, 8) - 10, 30); }, smallestReadablePoints,
         smallestReadablePoints, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget parent;
        QWidget* control = makeControl(c.kind, &parent);
        control->resize(c.size());
        // A case that expects a wrap or a failure first checks that one line is too wide even at 8
        // points. Otherwise the case could pass without testing what its name says.
        if (!c.oneLine) {
            ASSERT_GT(oneLineWidth(c.kind, smallestReadablePoints), control->width())
                << "the box is too wide for the case";
        }

        // fitCaption may change the control's point size and, for a label, turn on word wrap.
        fitCaption(control);

        EXPECT_GE(control->font().pointSizeF(), c.fewestPoints);
        EXPECT_LE(control->font().pointSizeF(), c.mostPoints);
        EXPECT_EQ(standsOnOneLine(control), c.oneLine);
        // On a failure the assertion's message gives the size needed against the size given.
        EXPECT_EQ(bool(showsCaptionWhole(control)), c.whole) << showsCaptionWhole(control).message();
    }
}

} // namespace
} // namespace wm::test
