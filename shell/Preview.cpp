/*
 * Parses the host window id that follows "/p" and embeds the preview form in that window.
 * previewParentHandle checks the id in three stages, each throwing a runtime_error with its own
 * message. showPreview then finds the host, hands the display form to it, and ends the process
 * when the host goes away.
 */
#include "shell/Preview.h"

#include "platform/desktop/ProgramEnd.h"
#include "platform/x11/X11Embed.h"
#include "shell/frmDisplay.h"

#include <QRegularExpression>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace wm {
namespace {

[[noreturn]] void failPreviewId(const char* failure, const QString& detail)
{
    throw std::runtime_error(std::string(failure) + ": " + detail.toStdString());
}

} // namespace

std::int32_t previewParentHandle(const QString& commandLine)
{
    // Fewer than three characters, as "/p" alone, leaves nothing after the separator.
    if (commandLine.size() < 3)
        failPreviewId("Invalid procedure call or argument",
                      QStringLiteral("\"%1\" needs the preview window's id after it").arg(commandLine));
    const QString idText = commandLine.mid(3);
    // Only the shape is checked here: " -12 " passes, and trimmed() below strips the blanks before
    // toLongLong.
    static const QRegularExpression wholeNumber(QStringLiteral("^ *[+-]?[0-9]+ *$"));
    if (!wholeNumber.match(idText).hasMatch())
        failPreviewId("Type mismatch", QStringLiteral("the preview window's id \"%1\" is not a number").arg(idText));
    bool inRange = false;
    const qlonglong id = idText.trimmed().toLongLong(&inRange);
    // toLongLong fails on a 64-bit overflow, and the bounds catch values like 3000000000 that fit
    // in 64 bits but not in 32.
    if (!inRange || id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max())
        failPreviewId("Overflow", QStringLiteral("the preview window's id \"%1\" is too large").arg(idText));
    return static_cast<std::int32_t>(id);
}

void showPreview(const QString& commandLine)
{
    const std::int32_t parent = previewParentHandle(commandLine);
    frmDisplay& display = frmDisplay::get();

    std::unique_ptr<HostWindow> host = HostWindow::find(parent);
    if (!host) {
        std::fprintf(stderr, "wraithmoor: no window %d to show the preview in\n", static_cast<int>(parent));
        endProgram(0);
    }
    host->adopt(&display);
    // Our window went with the host's: there is nothing left to show.
    QObject::connect(host.get(), &HostWindow::gone, [] { endProgram(0); });
    // The watch lasts as long as the preview window.
    host.release()->setParent(&display);
}

} // namespace wm
