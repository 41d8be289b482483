/*
 * Fills a list box with a list file's entries, keeping each entry's stored bytes in the item's
 * user-role data, and turns the box back into lines that prefer those bytes over encoding the text
 * again.
 */
#include "dialogs/ListBoxLines.h"

#include <QListWidget>

namespace wm {
namespace {

constexpr int storedBytesRole = Qt::UserRole;

} // namespace

void addListEntries(QListWidget* box, const ListFile& list)
{
    // storedEntries is read at the same index as entries, so it must hold at least as many items.
    for (qsizetype i = 0; i < list.entries.size(); ++i) {
        auto* item = new QListWidgetItem(list.entries[i], box);
        item->setData(storedBytesRole, list.storedEntries[i]);
    }
}

QByteArrayList listBoxLines(const QListWidget* box, TextEncoding encoding)
{
    QByteArrayList lines;
    lines.reserve(box->count());
    for (int j = 0; j < box->count(); ++j) {
        const QListWidgetItem* item = box->item(j);
        const QVariant stored = item->data(storedBytesRole);
        // An item added since has no data under the role, so only it is encoded anew.
        lines.append(stored.isValid() ? stored.toByteArray() : encodeDataLine(item->text(), encoding));
    }
    return lines;
}

} // namespace wm
