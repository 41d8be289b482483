/*
 * Runs the built program end to end on a real X server and inspects what it shows. VirtualDisplay
 * starts Xvfb for a single screen, or Xorg with the dummy driver for a set of monitors, and learns
 * the display number the server picks. EndToEndTest copies the program and its shipped data folder
 * into a temporary folder, starts ProgramRun processes with DISPLAY and XDG_RUNTIME_DIR pointed at
 * its own display and folder, and keeps them until the test ends. Window ids travel between the
 * helpers as strings; input and inspection both go through xdotool, xwininfo and xprop, run as
 * child processes with the same environment.
 */
#include "tests/e2e/EndToEnd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <grp.h>
#include <unistd.h>

namespace wm::e2e {
namespace {

// The data folder's name under the program folder; the shipped files are copied there and the data
// file helpers read and write inside it.
const QString dataFolderName = QStringLiteral("Wraithmoor Spirit Lists");

// A title as an exact-match pattern for xdotool's extended regular expressions.
QString exactPattern(const QString& title)
{
    // Each character with a meaning in the pattern is escaped and the whole title is anchored, so
    // "a.b" becomes "^a\.b$", and an empty title becomes "^$", which matches only windows with an
    // empty name.
    QString pattern = QStringLiteral("^");
    for (const QChar c : title) {
        if (QStringLiteral("\\.^$|?*+()[]{}").contains(c))
            pattern += u'\\';
        pattern += c;
    }
    return pattern + u'$';
}

// Copies only the files directly inside from, not its subfolders, and throws at the first failure;
// QFile::copy never overwrites, so a name already present in to also throws.
void copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        throw std::runtime_error(("cannot create " + to).toStdString());
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files)) {
        if (!QFile::copy(file.filePath(), to + u'/' + file.fileName()))
            throw std::runtime_error(("cannot copy " + file.filePath()).toStdString());
    }
}

// The same picture, but for the rounding of a trip through premultiplied alpha: Qt keeps
// icons premultiplied and writes them back unpremultiplied.
bool looksTheSame(const QImage& one, const QImage& other)
{
    // Pictures of different sizes never match; otherwise each of the four channels may differ by
    // at most 2, so 0x80FF0000 and 0x80FD0101 count as the same pixel.
    if (one.size() != other.size())
        return false;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2
                || std::abs(qBlue(a) - qBlue(b)) > 2 || std::abs(qAlpha(a) - qAlpha(b)) > 2)
                return false;
        }
    }
    return true;
}

} // namespace

// Runs a program to its end within 10 seconds and returns its exit code, or -1 after a crash; one
// that hangs or never starts is killed and reported by throwing, and its standard output is read
// only when output is given.
int runProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               QString* output)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(10'000)) {
        process.kill();
        process.waitForFinished();
        throw std::runtime_error((program + QStringLiteral(" did not finish")).toStdString());
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A single Xvfb screen of width x height at 24 bits, whose only monitor is the whole screen.
VirtualDisplay::VirtualDisplay(int width, int height) : primary(0, 0, width, height)
{
    startServer(QStringLiteral("Xvfb"),
                {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height)});
}

VirtualDisplay::VirtualDisplay(const Monitors& monitors) : primary(monitors.geometries.at(monitors.primary))
{
    // The driver's outputs are DUMMY0, DUMMY1 and so on; each monitor is one of them, in its
    // mode and at its place from the start, so that every client sees the layout as it
    // connects. The modes are those of the driver's list: the wide ranges of the monitors
    // allow them all. No input devices of the machine: the tests' input comes through the
    // test extension.
    QString devices;
    QString monitorSections;
    QRect desktop;
    // desktop grows into the union of all monitors, so the screen's virtual size below covers
    // every one of them.
    for (std::size_t at = 0; at < monitors.geometries.size(); ++at) {
        const QRect& monitor = monitors.geometries[at];
        desktop |= monitor;
        devices += QStringLiteral("  Option \"Monitor-DUMMY%1\" \"monitor%1\"\n").arg(at);
        monitorSections += QStringLiteral(R"(Section "Monitor"
  Identifier "monitor%1"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Option "PreferredMode" "%2x%3"
  Option "Position" "%4 %5"
  Option "Enable" "true"
  Option "Primary" "%6"
EndSection
)")
                               .arg(at)
                               .arg(monitor.width())
                               .arg(monitor.height())
                               .arg(monitor.x())
                               .arg(monitor.y())
                               .arg(at == monitors.primary ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // QRect's right and bottom are inclusive, hence the + 1: a 1920-wide monitor at x 0 has right
    // 1919 and gives a virtual width of 1920.
    const QByteArray text = (QStringLiteral(R"(Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
EndSection
Section "Device"
  Identifier "card"
  Driver "dummy"
  VideoRam 256000
%1EndSection
%2Section "Screen"
  Identifier "screen"
  Device "card"
  Monitor "monitor0"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual %3 %4
  EndSubSection
EndSection
)")
                                 .arg(devices, monitorSections)
                                 .arg(desktop.right() + 1)
                                 .arg(desktop.bottom() + 1))
                                .toLatin1();
    const QString configuration = serverFolder.filePath(QStringLiteral("xorg.conf"));
    QFile file(configuration);
    // An invalid temporary folder, a failed open or a short write all throw, so Xorg is never
    // started on a partial configuration.
    if (!serverFolder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write the X server's configuration");
    file.close();
    // The server's log is written into the same temporary folder as its configuration.
    startServer(QStringLiteral("Xorg"),
                {QStringLiteral("-config"), configuration, QStringLiteral("-logfile"),
                 serverFolder.filePath(QStringLiteral("Xorg.log")), QStringLiteral("-novtswitch"),
                 QStringLiteral("-sharevts")});
}

void VirtualDisplay::startServer(const QString& program, QStringList arguments)
{
    // -displayfd: the server takes the first free display number and writes it on our pipe.
    arguments << QStringLiteral("-displayfd") << QStringLiteral("1") << QStringLiteral("-dpi") << QStringLiteral("96")
              << QStringLiteral("-nolisten") << QStringLiteral("tcp") << QStringLiteral("-noreset");
    // Standard output is read until a newline arrives, waiting up to 10 seconds each time; a
    // server that exits or stays silent throws.
    server.start(program, arguments);
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(10'000))
        number += server.readAllStandardOutput();
    if (!number.contains('\n'))
        throw std::runtime_error((program + QStringLiteral(" did not start")).toStdString());
    // The number written by the server becomes the display name, so "1\n" gives ":1".
    displayName = u':' + QString::fromLatin1(number.trimmed());
}

VirtualDisplay::~VirtualDisplay()
{
    // A server that ignores terminate for 5 seconds is killed.
    server.terminate();
    if (!server.waitForFinished(5'000)) {
        server.kill();
        server.waitForFinished();
    }
}

ProgramRun::ProgramRun(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                       std::optional<RunAs> runAs)
{
    process.setProcessEnvironment(environment);
    if (runAs) {
        // The modifier runs in the child before exec and drops the supplementary groups, then the
        // group, then the user, since after setuid the child could no longer change its groups;
        // any failure exits with 127, so the program never runs under the test's own identity.
        process.setChildProcessModifier([user = *runAs] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(user.group) != 0 || ::setuid(user.user) != 0)
                ::_exit(127);
        });
    }
    process.start(program, arguments);
    // A program that has not started within 10 seconds throws.
    if (!process.waitForStarted(10'000))
        throw std::runtime_error(("cannot start " + program).toStdString());
}

ProgramRun::~ProgramRun()
{
    // A run still going at destruction is killed and waited for, so no program outlives its test.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

void ProgramRun::end()
{
    // Kills without checking the state and waits at most 5 seconds.
    process.kill();
    process.waitForFinished(5'000);
}

std::optional<int> ProgramRun::waitForExit(Milliseconds timeout)
{
    // A run that already finished returns its code at once; otherwise nullopt after the timeout,
    // and -1 after a crash.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(static_cast<int>(timeout.count())))
        return std::nullopt;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString ProgramRun::errorOutput()
{
    // Each read drains QProcess's buffer, so the error output is kept here and every call returns
    // everything written so far.
    stderrSoFar += process.readAllStandardError();
    return QString::fromLocal8Bit(stderrSoFar);
}

bool waitUntil(const std::function<bool()>& condition, Milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Polls every 50 milliseconds; the condition is always checked at least once, so a zero
    // timeout gives one check before false.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// The display member is built in the initializer list, before the program folder is set up.
EndToEndTest::EndToEndTest(QSize screen) : display(screen.width(), screen.height())
{
    setUpProgramFolder();
}

EndToEndTest::EndToEndTest(const Monitors& monitors) : display(monitors)
{
    setUpProgramFolder();
}

void EndToEndTest::setUpProgramFolder()
{
    // The program is copied under the name wraithmoor, which visibleWindows matches as the window
    // class name.
    if (!programFolder.isValid())
        throw std::runtime_error("cannot create a temporary program folder");
    programPath = programFolder.filePath(QStringLiteral("wraithmoor"));
    if (!QFile::copy(QStringLiteral(WM_PROGRAM), programPath))
        throw std::runtime_error("cannot copy the program " WM_PROGRAM);
    copyFolder(QStringLiteral(WM_SHIPPED_DATA_FOLDER), programFolder.filePath(dataFolderName));
    QDir(programFolder.path()).mkdir(QStringLiteral("runtime"));
    // The runtime folder is made owner-only, as a runtime directory is expected to be.
    QFile::setPermissions(programFolder.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcessEnvironment EndToEndTest::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing these makes the program's Qt use the X display in DISPLAY rather than a platform or
    // Wayland session inherited from the test's own environment.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), programFolder.filePath(QStringLiteral("runtime")));
    // pathPrefix is put ahead of the inherited PATH, so programs found there win over those of the
    // same name elsewhere.
    if (!pathPrefix.isEmpty())
        env.insert(QStringLiteral("PATH"), pathPrefix + u':' + env.value(QStringLiteral("PATH")));
    return env;
}

ProgramRun& EndToEndTest::start(const QStringList& arguments)
{
    // Each run is owned by runs until the test ends, so the returned reference stays valid and its
    // destructor kills any run still going.
    runs.push_back(std::make_unique<ProgramRun>(programPath, arguments, environment()));
    return *runs.back();
}

ProgramRun& EndToEndTest::startAs(RunAs user, const QStringList& arguments)
{
    // Each user gets a runtime folder of its own, owned by that user and closed to others; the
    // program folder is opened with 0755 so that user can enter it and run the copy.
    const QString runtime = programFolder.filePath(QStringLiteral("runtime-%1").arg(user.user));
    if (!QDir().mkpath(runtime) || ::chown(QFile::encodeName(runtime).constData(), user.user, user.group) != 0
        || ::chmod(QFile::encodeName(runtime).constData(), 0700) != 0
        || ::chmod(QFile::encodeName(programFolder.path()).constData(), 0755) != 0)
        throw std::runtime_error("cannot prepare the program folder for another user");
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // The child's modifier switches to the user, so the program itself runs as that user.
    runs.push_back(std::make_unique<ProgramRun>(programPath, arguments, env, user));
    return *runs.back();
}

QString EndToEndTest::dataPath(const QString& fileName) const
{
    // Only the data folder is looked in, so a fileName with a folder part names a place inside it.
    return programFolder.filePath(dataFolderName + u'/' + fileName);
}

void EndToEndTest::writeDataFile(const QString& fileName, const QByteArray& bytes) const
{
    QFile file(dataPath(fileName));
    // Truncates an existing file first, so the file holds exactly the given bytes; a failed open
    // or short write throws.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + dataPath(fileName)).toStdString());
}

QByteArray EndToEndTest::readDataFile(const QString& fileName) const
{
    QFile file(dataPath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + dataPath(fileName)).toStdString());
    return file.readAll();
}

void EndToEndTest::removeDataFile(const QString& fileName) const
{
    // A file that cannot be removed, such as one that is already gone, throws.
    if (!QFile::remove(dataPath(fileName)))
        throw std::runtime_error(("cannot remove " + dataPath(fileName)).toStdString());
}

QString EndToEndTest::runOnDisplay(const QString& program, const QStringList& arguments) const
{
    QString output;
    const int status = runProcess(program, arguments, environment(), &output);
    // A nonzero status is recorded as a test failure, but the test goes on and the output is still
    // returned.
    if (status != 0)
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(u' ').toStdString() << " ended with status "
                      << status;
    return output;
}

QStringList EndToEndTest::visibleWindows(const QString& title) const
{
    // xdotool ends with status 1 when no window matches, and takes one pattern per search:
    // the windows of that name that are also the program's (a window manager's frames and
    // the root window may have no name either).
    const auto search = [this](const QString& field, const QString& pattern) {
        QString output;
        // The exit status is not checked here, since no match ends xdotool with status 1 and then
        // gives an empty list.
        runProcess(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), field, pattern},
                   environment(), &output);
        return output.split(u'\n', Qt::SkipEmptyParts);
    };
    const QStringList programs = search(QStringLiteral("--classname"), exactPattern(QStringLiteral("wraithmoor")));
    QStringList named = search(QStringLiteral("--name"), exactPattern(title));
    // Keeps only the named windows that also carry the program's class name.
    named.removeIf([&programs](const QString& id) { return !programs.contains(id); });
    return named;
}

std::optional<QString> EndToEndTest::waitForWindow(const QString& title, Milliseconds timeout) const
{
    QStringList found;
    // The list is filled inside the condition, so on success it holds the last search, and the
    // first match is returned.
    if (!waitUntil([&] { return !(found = visibleWindows(title)).isEmpty(); }, timeout))
        return std::nullopt;
    return found.first();
}

WindowInfo EndToEndTest::windowInfo(const QString& windowId) const
{
    const QString text = runOnDisplay(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId});
    const auto number = [&text](const char* label) {
        // A label missing from the output captures nothing and so reads as 0.
        const QRegularExpression field(QString::fromLatin1(label) + QStringLiteral(R"(:\s*(-?\d+))"));
        return field.match(text).captured(1).toInt();
    };
    WindowInfo info;
    // xwininfo's corner is the outside of the window's X border, which a manager may give it.
    info.border = number("Border width");
    // Adding the border moves the corner inside it: with a border of 1 at 100, 100 the window's
    // inside begins at 101, 101.
    info.geometry = QRect(number("Absolute upper-left X") + info.border, number("Absolute upper-left Y") + info.border,
                          number("Width"), number("Height"));
    info.viewable = text.contains(QStringLiteral("Map State: IsViewable"));
    return info;
}

bool EndToEndTest::isFramed(const QString& windowId) const
{
    // A window is framed when its outermost ancestor below the root is another window, as after a
    // manager reparents it.
    return outermostWindow(windowId) != windowId;
}

// Walks up one parent per xwininfo call until the parent is the root or missing, and returns the
// last window below the root.
QString EndToEndTest::outermostWindow(const QString& windowId) const
{
    static const QRegularExpression root(QStringLiteral(R"(Root window id: (\d+))"));
    static const QRegularExpression parent(QStringLiteral(R"(Parent window id: (\d+))"));
    QString window = windowId;
    for (;;) {
        const QString tree = runOnDisplay(QStringLiteral("xwininfo"), {QStringLiteral("-children"), QStringLiteral("-int"),
                                                                        QStringLiteral("-id"), window});
        const QString above = parent.match(tree).captured(1);
        if (above.isEmpty() || above == root.match(tree).captured(1))
            return window;
        window = above;
    }
}

bool EndToEndTest::isManaged(const QString& windowId) const
{
    // A window manager sets WM_STATE on the windows it manages, which xprop prints as a window
    // state line.
    return runOnDisplay(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId, QStringLiteral("WM_STATE")})
        .contains(QStringLiteral("window state:"));
}

std::optional<QMargins> EndToEndTest::frameExtents(const QString& windowId) const
{
    const QStringList borders = propertyItems(windowId, QStringLiteral("_NET_FRAME_EXTENTS"));
    // Any other count, such as that of an absent property, means no frame extents are known.
    if (borders.size() != 4)
        return std::nullopt;
    // left, right, top, bottom
    return QMargins(borders[0].toInt(), borders[2].toInt(), borders[1].toInt(), borders[3].toInt());
}

QRect EndToEndTest::frameGeometry(const QString& windowId) const
{
    if (const std::optional<QMargins> extents = frameExtents(windowId))
        return windowInfo(windowId).geometry.marginsAdded(*extents);
    const WindowInfo outermost = windowInfo(outermostWindow(windowId));
    // Without them, the outermost window stands for the frame, grown by its X border on every
    // side.
    return outermost.geometry.marginsAdded(
        QMargins(outermost.border, outermost.border, outermost.border, outermost.border));
}

bool EndToEndTest::frameIsCentred(const QString& windowId) const
{
    const QRect frame = frameGeometry(windowId);
    const QRect screen = display.primaryMonitor();
    // 2 * left gap + width - screen width is the left gap minus the right gap: a 443-wide frame at
    // x 738 on a 1920-wide screen gives gaps of 738 and 739, a difference of 1, within the 2
    // allowed.
    return std::abs(2 * (frame.x() - screen.x()) + frame.width() - screen.width()) <= 2
           && std::abs(2 * (frame.y() - screen.y()) + frame.height() - screen.height()) <= 2;
}

QStringList EndToEndTest::propertyItems(const QString& windowId, const QString& property,
                                        const QString& format) const
{
    QStringList arguments{QStringLiteral("-notype"), QStringLiteral("-id"), windowId};
    // With a format, -f and $0+ make xprop print every value of the property after the equals
    // sign, separated by commas.
    if (!format.isEmpty())
        arguments << QStringLiteral("-f") << property << format << QStringLiteral("=$0+");
    arguments << property;
    const QString text = runOnDisplay(QStringLiteral("xprop"), arguments);
    QStringList items;
    // Everything after the first equals sign is split at commas, and each item is trimmed.
    for (const QString& item : text.section(u'=', 1).split(u',', Qt::SkipEmptyParts))
        items.append(item.trimmed());
    return items;
}

void EndToEndTest::expectCentredInItsFrame(const QString& windowId, Centred when) const
{
    // Waits up to 5 seconds until the window is managed and viewable and, unless it is Settled,
    // also has frame extents; a timeout ends the check here.
    ASSERT_TRUE(waitUntil(
        [&] {
            return isManaged(windowId) && windowInfo(windowId).viewable
                   && (when == Centred::Settled || frameExtents(windowId).has_value());
        },
        5s));
    // AtOnce must be centred at the first look; otherwise up to 3 seconds are allowed for the
    // frame to settle.
    const bool centred = when == Centred::AtOnce ? frameIsCentred(windowId)
                                                 : waitUntil([&] { return frameIsCentred(windowId); }, 3s);
    const QRect frame = frameGeometry(windowId);
    EXPECT_TRUE(centred) << "frame at " << frame.x() << ", " << frame.y() << ", " << frame.width() << " x "
                         << frame.height();
}

QStringList EndToEndTest::netWmState(const QString& windowId) const
{
    return propertyItems(windowId, QStringLiteral("_NET_WM_STATE"));
}

QString EndToEndTest::activeWindow() const
{
    // xdotool ends with status 1 while there is none.
    QString window;
    // The exit status is ignored, so no active window gives an empty string.
    runProcess(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}, environment(), &window);
    return window.trimmed();
}

QString EndToEndTest::keyboardFocus() const
{
    // xdotool ends with status 1 while no window has the focus.
    QString window;
    // The exit status is ignored, so no focused window gives an empty string.
    runProcess(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, environment(), &window);
    return window.trimmed();
}

QStringList EndToEndTest::stacking() const
{
    const QString text =
        runOnDisplay(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QStringList ids;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
    for (const QRegularExpressionMatch& match : id.globalMatch(text))
        ids.append(QString::number(match.captured().toULongLong(nullptr, 16)));
    return ids;
}

bool EndToEndTest::inFrontOf(const QString& window, const QString& other) const
{
    return stacksInFrontOf(window, other);
}

bool EndToEndTest::stacksInFrontOf(const QString& window, const QString& other) const
{
    // xwininfo lists the root window's children top first.
    const QString tree = runOnDisplay(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children"),
                                                                    QStringLiteral("-int")});
    QStringList order;
    static const QRegularExpression child(QStringLiteral(R"(^\s+(\d+) )"), QRegularExpression::MultilineOption);
    // Only lines that begin with spaces and a decimal id are the root's children; their order runs
    // top first.
    for (const QRegularExpressionMatch& match : child.globalMatch(tree))
        order.append(match.captured(1));
    const qsizetype at = order.indexOf(outermostWindow(window));
    const qsizetype otherAt = order.indexOf(outermostWindow(other));
    // Either window missing from the list means false; otherwise the smaller index is in front.
    return at >= 0 && otherAt >= 0 && at < otherAt;
}

bool EndToEndTest::showsActiveInFrontOf(const QString& window, const QString& other) const
{
    // Viewable, active and in front, all three at the moment of the call.
    return windowInfo(window).viewable && activeWindow() == window && inFrontOf(window, other);
}

bool EndToEndTest::carriesProgramIcon(const QString& windowId) const
{
    // The property as numbers: width, height and width x height ARGB pixels, per picture.
    const QStringList fields = propertyItems(windowId, QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"));
    QList<QImage> pictures;
    // Each picture is width, height and then width x height pixels; a size of zero or less, or too
    // few pixels left, makes the property malformed and the answer false.
    for (qsizetype at = 0; at + 2 <= fields.size();) {
        const int width = fields[at].toInt();
        const int height = fields[at + 1].toInt();
        at += 2;
        if (width <= 0 || height <= 0 || at + width * height > fields.size())
            return false;
        QImage picture(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, fields[at++].toUInt());
        }
        pictures.append(picture);
    }
    // Both shipped icons must each match some picture in the property; an icon that cannot be
    // loaded also gives false.
    for (const char* file : {"icon-32.png", "icon-48.png"}) {
        const QImage icon = QImage(QStringLiteral(WM_PICTURES_FOLDER "/") + QString::fromLatin1(file))
                                .convertToFormat(QImage::Format_ARGB32);
        if (icon.isNull() || std::none_of(pictures.begin(), pictures.end(), [&icon](const QImage& picture) {
                return looksTheSame(picture, icon);
            }))
            return false;
    }
    return true;
}

void EndToEndTest::expectEndsWithErrorBox(ProgramRun& run, const QStringList& texts) const
{
    // The box is found by the program's title; without one the test stops here and shows the
    // program's error output.
    const std::optional<QString> box = waitForWindow(programTitle);
    ASSERT_TRUE(box) << "no message box; the program said: " << run.errorOutput().toStdString();
    pressKey(*box, QStringLiteral("Return"));
    // After Return the program must exit with status 1 within 5 seconds, and every given text must
    // appear in its error output.
    EXPECT_EQ(run.waitForExit(5s), std::optional<int>(1));
    const QString said = run.errorOutput();
    for (const QString& text : texts)
        EXPECT_TRUE(said.contains(text)) << text.toStdString() << " not in: " << said.toStdString();
}

void EndToEndTest::waitForProgramToCatchUp(const QString& windowId) const
{
    // Runs the helper's ping command twice for the window; a failing ping is recorded by
    // runOnDisplay.
    for (int ping = 1; ping <= 2; ++ping)
        runOnDisplay(QStringLiteral(WM_X11_HOST), {QStringLiteral("ping"), windowId});
}

bool EndToEndTest::staysShownOnceActive(const QString& windowId) const
{
    // Ids are compared as numbers with base 0, so a hexadecimal and a decimal form of the same
    // window match.
    const auto hasFocus = [&] { return keyboardFocus().toULongLong(nullptr, 0) == windowId.toULongLong(nullptr, 0); };
    // Waits up to 5 seconds for the window to either disappear or get the focus; neither counts as
    // a failure.
    if (!waitUntil([&] { return !windowInfo(windowId).viewable || hasFocus(); }, 5s)) {
        ADD_FAILURE() << "window " << windowId.toStdString() << " shows but never gets the focus";
        return false;
    }
    if (!windowInfo(windowId).viewable)
        return false;
    waitForProgramToCatchUp(windowId);
    // The window counts as staying shown only if it is still viewable once the program has caught
    // up.
    return windowInfo(windowId).viewable;
}

std::optional<EndToEndTest::OpenedFromBoard> EndToEndTest::openFromBoard(QPoint area, int runs)
{
    // Up to runs attempts, each with a new program started with /s; no board at all ends the
    // attempts at once.
    for (int attempt = 0; attempt < runs; ++attempt) {
        ProgramRun& run = start({QStringLiteral("/s")});
        const std::optional<QString> board = waitForWindow(boardTitle);
        if (!board) {
            ADD_FAILURE() << "no board; the program said: " << run.errorOutput().toStdString();
            return std::nullopt;
        }
        // The area is in pixels from the primary monitor's top-left corner.
        clickOnBoard(area.x(), area.y());
        // A window that hides itself at its activation only flashes.
        QStringList shown;
        // The first visible program window with an empty name is taken as the opened window; one
        // that does not stay shown ends the run and leaves it to the next attempt.
        if (waitUntil([&] { return !(shown = visibleWindows(QString())).isEmpty(); }, 3s)
            && staysShownOnceActive(shown.first()))
            return OpenedFromBoard{&run, *board, shown.first()};
        run.end();
    }
    ADD_FAILURE() << "no window stayed shown in " << runs << " runs";
    return std::nullopt;
}

void EndToEndTest::moveMouse(int x, int y) const
{
    // --sync waits for the pointer to move, for ever when it is already there.
    const QString location = runOnDisplay(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")});
    // The trailing space keeps y:20 from matching y:200, so only the exact position skips the
    // move.
    if (location.startsWith(QStringLiteral("x:%1 y:%2 ").arg(x).arg(y)))
        return;
    runOnDisplay(QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(x), QString::number(y)});
}

void EndToEndTest::click(int x, int y) const
{
    moveMouse(x, y);
    runOnDisplay(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
}

void EndToEndTest::clickOnBoard(int x, int y) const
{
    // Board positions count from the primary monitor's corner, since the board covers that
    // monitor.
    const QPoint at = display.primaryMonitor().topLeft() + QPoint(x, y);
    click(at.x(), at.y());
}

void EndToEndTest::pressKey(const QString& windowId, const QString& key) const
{
    // The window gets the keyboard focus first, so the key reaches it and not whatever had the
    // focus.
    runOnDisplay(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), windowId});
    pressKey(key);
}

void EndToEndTest::pressKey(const QString& key) const
{
    runOnDisplay(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

void EndToEndTest::type(const QString& text) const
{
    // A 30 millisecond delay between characters.
    runOnDisplay(QStringLiteral("xdotool"),
                 {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

void EndToEndTest::clickControl(const QString& windowId, int left, int top, int width, int height) const
{
    const QRect client = windowInfo(windowId).geometry;
    // Twips become pixels at 15 to the pixel, aiming at the control's centre: left 1200 and width
    // 600 give (1200 + 300) / 15 = 100 pixels from the inside's left edge.
    click(client.x() + (left + width / 2) / 15, client.y() + (top + height / 2) / 15);
}

} // namespace wm::e2e
