#include "dialogs/LongWordTextLayout.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace wm {
namespace {

// A word this many characters longer than what fits on a line certainly does not fit: no
// glyph overhangs its neighbours by that much. Lines that start in shorter words are left
// to Qt.
constexpr int longWord = 64;

// The places in a paragraph where a word may end: every line break opportunity, and both
// sides of anything that is not a letter, digit or mark (blanks, punctuation, the halves of
// a surrogate pair). A superset of where Qt's line breaking ends a word, so the text between
// two of them is certainly one word to Qt.
class WordEnds {
public:
    explicit WordEnds(const QString& text) : isEnd(std::size_t(text.size()) + 1, false)
    {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (qsizetype i = breaks.toNextBoundary(); i > 0; i = breaks.toNextBoundary())
            isEnd[std::size_t(i)] = true;
        const QChar* c = text.constData();
        for (std::size_t i = 0; i < std::size_t(text.size()); ++i) {
            if (!c[i].isLetterOrNumber() && !c[i].isMark())
                isEnd[i] = isEnd[i + 1] = true;
        }
        isEnd.back() = true;
    }

    // The first place after `position` (a place inside the paragraph) where a word may end.
    // The positions asked for never go back, so the whole paragraph costs one pass.
    int after(int position)
    {
        scan = std::max(scan, std::size_t(position) + 1);
        while (!isEnd[scan])
            ++scan;
        return int(scan);
    }

private:
    std::vector<bool> isEnd;
    std::size_t scan = 0;
};

} // namespace

LongWordTextLayout::LongWordTextLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

QRectF LongWordTextLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (block.isValid() && block.layout()->lineCount() == 0)
        const_cast<LongWordTextLayout*>(this)->layOut(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void LongWordTextLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    // An edit within one paragraph is laid out at once, which the base class would do with
    // Qt's own line breaking; every other change only drops the layouts it touches.
    QTextDocument* doc = document();
    const QTextBlock block = doc->findBlock(from);
    const bool withinOneBlock = block == doc->findBlock(qMax(0, from + charsRemoved + charsAdded - 1));
    if (withinOneBlock && doc->blockCount() == blockCount && block.isValid() && block.length()) {
        const qreal heightBefore = blockBoundingRect(block).height();
        layOut(block);
        if (blockBoundingRect(block).height() == heightBefore)
            emit updateBlock(block);
        else
            emit update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
        return;
    }
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    blockCount = doc->blockCount();
}

// The lines of one paragraph, placed as QPlainTextDocumentLayout places them.
void LongWordTextLayout::layOut(const QTextBlock& block)
{
    QTextDocument* doc = document();
    const qreal margin = doc->documentMargin();
    QTextLayout* layout = block.layout();
    const QTextOption option = doc->defaultTextOption();
    QTextOption anywhere = option;
    anywhere.setWrapMode(QTextOption::WrapAnywhere);
    layout->setTextOption(option);

    qreal extraMargin = 0;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extraMargin = QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
    // The width the box gave the base class. It reads wider only once the base class has
    // laid out a line wider than that, which takes one character wider than the box.
    qreal availableWidth = frameBoundingRect(doc->rootFrame()).width();
    if (availableWidth <= 0)
        availableWidth = qreal(INT_MAX);
    availableWidth -= 2 * margin + extraMargin;

    // Long words are looked for only where Qt wraps at words, in a paragraph long enough to
    // hold one, and without text being composed by an input method (which sits inside the
    // layout's text, so that its positions are not the paragraph's).
    std::optional<WordEnds> wordEnds;
    if (option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere && block.length() > longWord
        && layout->preeditAreaText().isEmpty())
        wordEnds.emplace(block.text());

    layout->beginLayout();
    qreal height = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        const int start = line.textStart();
        const int wordEnd = wordEnds ? wordEnds->after(start) : start;
        bool laidOut = false;
        if (wordEnd - start > longWord) {
            layout->setTextOption(anywhere);
            line.setLineWidth(availableWidth);
            layout->setTextOption(option);
            laidOut = wordEnd - start > line.textLength() + longWord;
        }
        if (!laidOut)
            line.setLineWidth(availableWidth);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0)
            height += qCeil(line.leading());
    }
    layout->endLayout();

    const int linesBefore = doc->lineCount();
    QTextBlock(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (doc->lineCount() != linesBefore)
        emit documentSizeChanged(documentSize());
}

} // namespace wm
