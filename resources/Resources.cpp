#include "resources/Resources.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of the global namespace, so it cannot sit inside wm.
static void initWraithmoorResources()
{
    Q_INIT_RESOURCE(wraithmoor);
}

namespace wm {
namespace {

// Registers one bundled font and makes the family named by the windows resolve to it.
// A font that does not register leaves the toolkit's fallback in place, with a warning:
// the program still runs, only in another face.
void substituteBundledFont(const char* resourcePath, const char* familyAskedFor)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(resourcePath));
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qWarning("Could not register the bundled font %s for \"%s\"", resourcePath,
                 familyAskedFor);
        return;
    }
    QFont::insertSubstitution(QString::fromLatin1(familyAskedFor), families.first());
}

} // namespace

void loadResources()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    initWraithmoorResources();
    substituteBundledFont(resource::lydianFont, "Lydian BT");
    substituteBundledFont(resource::timesFont, "Times New Roman");
    // Every window, message boxes included, carries the program icon unless given its own.
    QGuiApplication::setWindowIcon(programIcon());
}

QIcon programIcon()
{
    QIcon icon;
    icon.addFile(QString::fromLatin1(resource::programIcon32));
    icon.addFile(QString::fromLatin1(resource::programIcon48));
    return icon;
}

QIcon blankIcon()
{
    return QIcon(QString::fromLatin1(resource::blankIcon32));
}

} // namespace wm
