#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace wm {

// The bytes of a tier list as the program ships it (scrambled, CR LF lines, closed by "@"),
// by file name ("Level One Spirit List.txt"); none for a file that is not a shipped tier list.
std::optional<QByteArray> shippedTierList(const QString& fileName);

} // namespace wm
