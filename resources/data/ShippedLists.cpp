/*
 * Reads a shipped tier list whole from the :/shipped/ resources; an empty or unopenable name gives
 * none.
 */
#include "resources/data/ShippedLists.h"

#include <QFile>

namespace wm {

std::optional<QByteArray> shippedTierList(const QString& fileName)
{
    QFile file(QStringLiteral(":/shipped/") + fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace wm
