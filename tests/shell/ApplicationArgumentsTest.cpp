// The command line the program gives QApplication: Qt's X11 platform unless the user chose
// one, and the X display Qt will open.
#include "platform/X11Platform.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>
#include <optional>

namespace wm {
namespace {

// Sets or unsets an environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<QByteArray>& value)
        : name(name), kept(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        set(value);
    }
    ~ScopedVariable() { set(kept); }

private:
    void set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    const char* name;
    std::optional<QByteArray> kept;
};

TEST(ApplicationArguments, AsksForX11UnlessTheUserChoseAPlatform)
{
    struct Case {
        std::optional<QByteArray> platformVariable;
        std::optional<QByteArray> displayVariable;
        QList<QByteArray> commandLine;
        QList<QByteArray> forQt;
        bool onX11;
        QByteArray display;
    };
    const QList<QByteArray> withX11 = {"wraithmoor", "-platform", "xcb"};
    const Case cases[] = {
        {std::nullopt, ":3", {"wraithmoor", "/s"}, withX11 + QList<QByteArray>{"/s"}, true, ":3"},
        {"", ":3", {"wraithmoor", "/s"}, withX11 + QList<QByteArray>{"/s"}, true, ":3"},
        {"wayland", ":3", {"wraithmoor", "/s"}, {"wraithmoor", "/s"}, false, ":3"},
        {"xcb", ":3", {"wraithmoor", "/p", "12"}, {"wraithmoor", "/p", "12"}, true, ":3"},
        {"xcb:nograb", std::nullopt, {"wraithmoor", "/c"}, {"wraithmoor", "/c"}, true, ""},
        {std::nullopt, ":3", {"wraithmoor", "--platform", "offscreen", "/c"}, {"wraithmoor", "--platform", "offscreen", "/c"}, false, ":3"},
        {std::nullopt, std::nullopt, {"wraithmoor", "-display", ":7", "/s"},
         withX11 + QList<QByteArray>{"-display", ":7", "/s"}, true, ":7"},
        {std::nullopt, ":3", {"wraithmoor"}, withX11, true, ":3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine.join(' ').toStdString() + " with QT_QPA_PLATFORM "
                     + (c.platformVariable ? '"' + c.platformVariable->toStdString() + '"' : std::string("unset")));
        const ScopedVariable platform("QT_QPA_PLATFORM", c.platformVariable);
        const ScopedVariable display("DISPLAY", c.displayVariable);
        QList<QByteArray> commandLine = c.commandLine;
        std::vector<char*> argv;
        for (QByteArray& argument : commandLine)
            argv.push_back(argument.data());

        ApplicationArguments arguments(static_cast<int>(argv.size()), argv.data());
        QList<QByteArray> forQt;
        for (int i = 0; i < arguments.count(); ++i)
            forQt << arguments.values()[i];
        EXPECT_EQ(forQt.join(' ').toStdString(), c.forQt.join(' ').toStdString());
        EXPECT_EQ(arguments.values()[arguments.count()], nullptr);
        EXPECT_EQ(arguments.onX11(), c.onX11);
        EXPECT_EQ(arguments.x11DisplayName().toStdString(), c.display.toStdString());
    }
}

} // namespace
} // namespace wm
