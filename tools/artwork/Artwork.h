#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace wm::artwork {

// One picture of the program: its file under resources/pictures and how it is painted.
struct Picture {
    QString fileName; // .png, or .jpg where the window asks for a JPEG
    std::function<QImage()> paint;
};

// Every picture the program shows, in the order they are written.
const std::vector<Picture>& programPictures();

// The picture encoded as its file name says: lossless PNG, or JPEG at a quality that keeps
// the stained glass and leather free of visible blocks.
QByteArray encodePicture(const QImage& picture, const QString& fileName);

} // namespace wm::artwork
