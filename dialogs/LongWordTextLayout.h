#pragma once

#include <QPlainTextDocumentLayout>

namespace wm {

// The layout of a plain text box's document: line for line the one QPlainTextDocumentLayout
// makes (wrapped at word boundaries, a word longer than a line broken anywhere), in time
// linear in a paragraph's length.
//
// Qt measures the whole of the word that starts a line before it gives up and breaks that
// word anywhere, and does so again for every line the word spans: one pasted paragraph of
// a million letters without a blank took a minute to lay out. Here a line that starts in a
// word which certainly does not fit is broken anywhere at once, as Qt would break it in the
// end; every other line is left to Qt's own line breaking.
class LongWordTextLayout : public QPlainTextDocumentLayout {
public:
    explicit LongWordTextLayout(QTextDocument* document);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    void layOut(const QTextBlock& block);

    int blockCount = 1; // as the base class last saw it
};

} // namespace wm
