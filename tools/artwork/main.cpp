// Paints every picture of the program and writes them into the folder given on the command
// line (the repository's resources/pictures). The same run always writes the same files.
#include "resources/Resources.h"
#include "tools/artwork/Artwork.h"

#include <QDir>
#include <QSaveFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    // The pictures are painted off screen; no display is needed or wanted.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    wm::loadResources();

    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", qPrintable(arguments.value(0)));
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.exists()) {
        std::fprintf(stderr, "The output folder %s does not exist\n", qPrintable(arguments.at(1)));
        return 1;
    }
    try {
        for (const wm::artwork::Picture& picture : wm::artwork::programPictures()) {
            const QString path = folder.filePath(picture.fileName);
            const QImage image = picture.paint();
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(wm::artwork::encodePicture(image, picture.fileName)) < 0 ||
                !file.commit()) {
                std::fprintf(stderr, "Could not write %s: %s\n", qPrintable(path),
                             qPrintable(file.errorString()));
                return 1;
            }
            std::printf("%s  %d x %d\n", qPrintable(path), image.width(), image.height());
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Could not paint the pictures: %s\n", failure.what());
        return 1;
    }
    return 0;
}
