#pragma once

#include "engine/ListFiles.h"

#include <QByteArrayList>

class QListWidget;

namespace wm {

// The hidden list boxes in which the fight and create dialogs edit a list file. An item holds
// a line's text and, when it came from the file, the bytes the file stored it in, so that the
// rewrite leaves every entry the edit does not touch byte for byte as it was.

// Adds the list's entries to box, each with its stored bytes.
void addListEntries(QListWidget* box, const ListFile& list);

// The bytes of the box's items, one line each: an entry from the file as it was stored, an
// item added since in the encoding of the list's new lines (platform/files/DataFile.h).
QByteArrayList listBoxLines(const QListWidget* box, TextEncoding encoding);

} // namespace wm
