#include "dialogs/TextBoxFill.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

namespace wm {
namespace {

// A part holds whole lines, about this many of them (a few tens of milliseconds of a text
// box's work), or one paragraph of any length up to longestParagraph.
constexpr int partLines = 8192;

// A paragraph cut from a longer line ends after a blank that lies this close to its end, so
// that a line of words is not cut inside a word.
constexpr qsizetype blankSearch = 1024;

bool isLineEnd(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

// How much of a stretch of longestParagraph characters of one line a paragraph takes: up to
// its last blank near the end, or else all of it, but never half a surrogate pair.
qsizetype paragraphCut(QStringView stretch)
{
    for (qsizetype end = stretch.size(); end > stretch.size() - blankSearch; --end) {
        if (stretch[end - 1].isSpace())
            return end;
    }
    return stretch.back().isHighSurrogate() ? stretch.size() - 1 : stretch.size();
}

} // namespace

TextBoxFill::TextBoxFill(QPlainTextEdit* box, QString wholeText)
    : QObject(box), box(box), text(std::move(wholeText)), timer(new QTimer(this))
{
    box->setPlainText(nextPart());
    if (taken == text.size()) {
        text = QString();
        return;
    }
    box->setUndoRedoEnabled(false);
    connect(timer, &QTimer::timeout, this, &TextBoxFill::addPart);
    timer->start(0);
}

// The text up to the end of the next partLines lines, never between a CR and its LF: the box
// takes CR LF as one line end. A line longer than longestParagraph ends the part with the
// paragraph cut from it, and a line end of the box's own; the rest of the line follows.
QString TextBoxFill::nextPart()
{
    const QStringView rest = QStringView(text).sliced(taken);
    int lines = 0;
    qsizetype lineStart = 0;
    qsizetype i = 0;
    while (i < rest.size() && lines < partLines) {
        if (isLineEnd(rest[i])) {
            ++lines;
            if (rest[i] == QLatin1Char('\r') && i + 1 < rest.size() && rest[i + 1] == QLatin1Char('\n'))
                ++i;
            lineStart = i + 1;
        } else if (i - lineStart == longestParagraph) {
            const qsizetype cut = lineStart + paragraphCut(rest.sliced(lineStart, longestParagraph));
            taken += cut;
            return rest.first(cut).toString() + QLatin1Char('\n');
        }
        ++i;
    }
    const qsizetype from = taken;
    taken += i;
    return text.mid(from, i);
}

void TextBoxFill::addPart()
{
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    end.insertText(nextPart());
    if (taken < text.size()) {
        // Gives back what the box has taken in, in a few copies of shrinking size; the box
        // keeps its own copy of the text.
        if (taken > text.size() / 2) {
            text = text.sliced(taken);
            taken = 0;
        }
        return;
    }
    timer->stop();
    text = QString();
    box->setUndoRedoEnabled(true);
}

} // namespace wm
