/*
 * Lists each program picture with the function that paints it, and turns a painted image into file
 * bytes chosen by its extension. The list is built once, on the first call, as a function-local
 * static. Each entry only paints when its function is called, and star.png paints a board picture
 * of its own instead of reusing board.png's.
 */
#include "tools/artwork/Artwork.h"

#include "engine/BoardPositions.h"
#include "tools/artwork/Backgrounds.h"
#include "tools/artwork/BoardPicture.h"
#include "tools/artwork/CursorPicture.h"
#include "tools/artwork/SmallPictures.h"

#include <QBuffer>

namespace wm::artwork {

const std::vector<Picture>& programPictures()
{
    // C++ initialises this static once, even when the first calls come from several threads.
    static const std::vector<Picture> pictures{
        {QStringLiteral("board.png"), [] { return paintBoardPicture(boardPositionTable()); }},
        {QStringLiteral("star.png"),
         [] { return paintStarPicture(paintBoardPicture(boardPositionTable())); }},
        {QStringLiteral("dialog.jpg"), paintDialogBackground},
        {QStringLiteral("tome-background.jpg"), paintTomeBackground},
        {QStringLiteral("dedication.jpg"), paintDedicationPicture},
        {QStringLiteral("rune-fire.png"), paintFireRune},
        {QStringLiteral("rune-water.png"), paintWaterRune},
        {QStringLiteral("rune-air.png"), paintAirRune},
        {QStringLiteral("rune-earth.png"), paintEarthRune},
        {QStringLiteral("tome.png"), paintTome},
        {QStringLiteral("cursor-32.png"), [] { return paintFloatingCursor(32); }},
        {QStringLiteral("cursor-16.png"), [] { return paintFloatingCursor(16); }},
        {QStringLiteral("icon-32.png"), [] { return paintProgramIcon(32); }},
        {QStringLiteral("icon-48.png"), [] { return paintProgramIcon(48); }},
        {QStringLiteral("blank-icon-32.png"), paintBlankIcon},
    };
    return pictures;
}

QByteArray encodePicture(const QImage& picture, const QString& fileName)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // endsWith is case-sensitive here, so only a lowercase ".jpg" gives JPEG, and every other
    // name, ".JPG" included, gives PNG.
    const bool jpeg = fileName.endsWith(QLatin1String(".jpg"));
    // Quality 92 applies only to JPEG; -1 gives PNG Qt's default setting.
    picture.save(&buffer, jpeg ? "JPG" : "PNG", jpeg ? 92 : -1);
    return bytes;
}

} // namespace wm::artwork
