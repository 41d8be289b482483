/*
 * Parses an address strictly and passes it to QDesktopServices.
 */
#include "platform/desktop/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace wm {

void openUrl(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

} // namespace wm
