#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QTimer;

namespace wm {

// Puts a long text into a plain text box part by part: the first part at once, so the box
// shows its first lines straight away, the rest from the event loop, so the window answers
// while a text of millions of lines goes in. A text box needs some microseconds for every
// paragraph, which a journal of a million lines turns into seconds.
//
// The box ends up holding what setPlainText(text) would give it, but for a line of more than
// half a million characters (a pasted file), which it holds as several paragraphs of at most
// that many, cut after a blank where one is near: a text box lays out a paragraph whole, so
// that one paragraph of millions of characters takes seconds and hundreds of megabytes each
// time any of it shows. Edits the user makes meanwhile cannot be undone: the box's undo comes
// back, empty, once the text is all in.
class TextBoxFill : public QObject {
    Q_OBJECT
public:
    // Replaces the box's text; the fill belongs to the box and ends with it.
    TextBoxFill(QPlainTextEdit* box, QString wholeText);

    bool isDone() const { return text.isNull(); }

    // The longest line the box takes in as one paragraph.
    static constexpr qsizetype longestParagraph = qsizetype(1) << 19;

private:
    QString nextPart();
    void addPart();

    QPlainTextEdit* box;
    QString text;
    qsizetype taken = 0;
    QTimer* timer;
};

} // namespace wm
