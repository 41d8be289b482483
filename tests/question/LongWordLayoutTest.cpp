// The journal box's layout breaks every line where Qt's own plain text layout breaks it,
// also around words far longer than a line, which it breaks without Qt's cost.
#include "dialogs/LongWordTextLayout.h"
#include "platform/forms/Twips.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace wm::test {
namespace {

// One laid-out line, identified by its block number and its start offset within that block. The
// defaulted comparison covers all five fields, so our layout must match Qt's widths and vertical
// positions as well as its break points.
struct Line {
    int block;
    int start;
    int length;
    qreal width;
    qreal y;
    bool operator==(const Line&) const = default;
};

// Lets gtest print a Line in failure messages as readable fields.
void PrintTo(const Line& line, std::ostream* out)
{
    *out << "block " << line.block << " [" << line.start << ", +" << line.length << ") width " << line.width
         << " y " << line.y;
}

// A box as the journal window makes it, laid out by Qt's layout or by ours.
std::unique_ptr<QPlainTextEdit> box(bool ours, int width, double points, const QString& text)
{
    auto edit = std::make_unique<QPlainTextEdit>();
    // For our layout a new document, parented to the edit, gets LongWordTextLayout before the edit
    // takes it. This happens before setPlainText, so the text is laid out by our class from the
    // start.
    if (ours) {
        auto* document = new QTextDocument(edit.get());
        document->setDocumentLayout(new LongWordTextLayout(document));
        edit->setDocument(document);
    }
    // With the vertical bar always shown, the width available to the text stays the same whether
    // or not the text is long enough to scroll, so both boxes wrap at the same width.
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setFont(lydianFont(points));
    // The width is in pixels; the 300-pixel height is the same for both boxes.
    edit->resize(width, 300);
    edit->show();
    edit->setPlainText(text);
    return edit;
}

std::vector<Line> linesOf(QPlainTextEdit& edit)
{
    std::vector<Line> lines;
    QTextDocument* document = edit.document();
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block); // lays the block out
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // textStart is counted from the start of its block, which is why the block number is
            // stored as well.
            lines.push_back({block.blockNumber(), line.textStart(), line.textLength(), line.naturalTextWidth(),
                             line.y()});
        }
    }
    return lines;
}

// The label names the test instance and is what PrintTo shows; the text may hold several
// paragraphs separated by '\n'.
struct Paragraphs {
    const char* label;
    QString text;
};

void PrintTo(const Paragraphs& paragraphs, std::ostream* out) { *out << paragraphs.label; }

// The parameters are the text, the box width in pixels and the font size in points.
class SameLinesAsQt : public ::testing::TestWithParam<std::tuple<Paragraphs, int, double>> {};

TEST_P(SameLinesAsQt, EveryLineStartsAndEndsWhereQtPutsIt)
{
    const auto& [paragraphs, width, points] = GetParam();
    const auto qt = box(false, width, points, paragraphs.text);
    const auto ours = box(true, width, points, paragraphs.text);
    // Qt's own layout of the same text, in an identical box, is the reference.
    const std::vector<Line> expected = linesOf(*qt);
    EXPECT_EQ(linesOf(*ours), expected);
    // The document's line count is compared too, because it is reported separately from the
    // per-block QTextLayout lines.
    EXPECT_EQ(ours->document()->lineCount(), qt->document()->lineCount());
    // Each case must wrap at least once, or matching Qt would say nothing about line breaking.
    EXPECT_GT(expected.size(), 1u);
}

QString times(const QString& piece, int count) { return piece.repeated(count); }

// Fourteen texts, each at two widths and two font sizes, give 56 cases. They cover long words,
// scripts without blanks, surrogate pairs, combining marks, tabs and a long run of blanks.
INSTANTIATE_TEST_SUITE_P(
    Texts, SameLinesAsQt,
    ::testing::Combine(
        ::testing::Values(
            Paragraphs{"Words", times(QStringLiteral("Wendigo  Will the rain come to the mill? YES\n"), 40)},
            Paragraphs{"OneLongWord", times(QStringLiteral("q"), 5000)},
            Paragraphs{"LongWordAmongWords",
                       QStringLiteral("Wendigo  ") + times(QStringLiteral("q"), 3000) + QStringLiteral(" YES no\n") +
                           QStringLiteral("Wendigo ") + times(QStringLiteral("Zx9"), 900) + QStringLiteral("  NO")},
            Paragraphs{"LongWordsSideBySide", times(times(QStringLiteral("w"), 700) + QStringLiteral(" "), 6)},
            Paragraphs{"WordsJustLongerThanALine",
                       times(times(QStringLiteral("m"), 90) + QStringLiteral(" ") + times(QStringLiteral("i"), 150) +
                                 QStringLiteral(" "),
                             8)},
            Paragraphs{"LongNumber", times(QStringLiteral("0123456789"), 400)},
            Paragraphs{"Address", times(QStringLiteral("www.example.org/a/b?c=d&e=f-g_h%20"), 120)},
            Paragraphs{"SoftHyphens", times(QStringLiteral("abc\u00adde"), 800)},
            Paragraphs{"CombiningMarks", times(QStringLiteral("e\u0301"), 2500)},
            Paragraphs{"Ideographs", times(QStringLiteral("\u6c34\u706b\u6728\u91d1\u571f"), 700)},
            Paragraphs{"Hangul", times(QStringLiteral("\ud55c\uad6d\uc5b4"), 900)},
            Paragraphs{"OutsideTheBasicPlane", times(QStringLiteral("\U0001D49C\U0001D4A2"), 1200)},
            Paragraphs{"Tabs", times(QStringLiteral("col\tumn\t") + times(QStringLiteral("t"), 300), 10)},
            Paragraphs{"LongBlankRun", QStringLiteral("a") + times(QStringLiteral(" "), 3000) + QStringLiteral("b")}),
        ::testing::Values(465, 60), ::testing::Values(8.0, 16.0)),
    [](const auto& info) {
        // Builds names such as "Words_465px_8pt"; the point size is cut to an int so the name has
        // no decimals.
        return std::string(std::get<0>(info.param).label) + "_" + std::to_string(std::get<1>(info.param)) + "px_" +
               std::to_string(int(std::get<2>(info.param))) + "pt";
    });

TEST(LongWordLayout, TypingIntoALongWordKeepsQtsLines)
{
    const QString text = QStringLiteral("Wendigo ") + times(QStringLiteral("q"), 4000) + QStringLiteral(" YES");
    const auto qt = box(false, 465, 12, text);
    const auto ours = box(true, 465, 12, text);
    // The same edits go to both boxes, so only their layouts can differ.
    for (QPlainTextEdit* edit : {qt.get(), ours.get()}) {
        QTextCursor cursor(edit->document());
        // The q's fill positions 8 to 4007, so inserting at 2000 splits the long word in two.
        // Deleting at 10 then removes a q near its start, so both edits change text that is
        // already laid out.
        cursor.setPosition(2000);
        cursor.insertText(QStringLiteral(" and "));
        cursor.setPosition(10);
        cursor.deleteChar();
    }
    // Lines laid out again after the edits must still match Qt's.
    EXPECT_EQ(linesOf(*ours), linesOf(*qt));
}

} // namespace
} // namespace wm::test
