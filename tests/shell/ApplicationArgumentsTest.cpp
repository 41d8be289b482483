// The command line the program gives QApplication: Qt's X11 platform unless the command line
// chose one or no X display opens, and the X display Qt will open.
#include "platform/x11/X11Platform.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>
#include <optional>

namespace wm {
namespace {

// Sets or unsets an environment variable for the life of the object.
class ScopedVariable {
public:
    // Keeps the previous value, or nullopt when the variable was unset. This tells an unset
    // variable from one set to an empty value, so the destructor can restore either state.
    ScopedVariable(const char* name, const std::optional<QByteArray>& value)
        : name(name), kept(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        set(value);
    }
    ~ScopedVariable() { set(kept); }

private:
    void set(const std::optional<QByteArray>& value)
    {
        // nullopt unsets the variable, while an empty QByteArray sets it to empty; the second case
        // depends on that difference.
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // Only the pointer is stored, so the name must outlive the object; the tests pass string
    // literals.
    const char* name;
    std::optional<QByteArray> kept;
};

TEST(ApplicationArguments, AsksForX11UnlessTheCommandLineChoseAPlatformOrNoXDisplayOpens)
{
    // Each case gives the two variables, the command line and whether an X display would open. It
    // then gives the expected arguments for Qt, whether X11 is used and which display name
    // results.
    struct Case {
        std::optional<QByteArray> platformVariable;
        std::optional<QByteArray> displayVariable;
        QList<QByteArray> commandLine;
        bool x11DisplayOpens;
        QList<QByteArray> forQt;
        bool onX11;
        QByteArray display;
        std::optional<QByteArray> displayTried; // nothing: the display was not asked about
    };
    // The X11 choice is added straight after the program name, before the user's own arguments.
    const QList<QByteArray> withX11 = {"wraithmoor", "-platform", "xcb"};
    const Case cases[] = {
        {std::nullopt, ":3", {"wraithmoor", "/s"}, true, withX11 + QList<QByteArray>{"/s"}, true, ":3", std::nullopt},
        {"", ":3", {"wraithmoor", "/s"}, true, withX11 + QList<QByteArray>{"/s"}, true, ":3", std::nullopt},
        // A Wayland user's setting for all Qt programs gives way to a display that opens.
        {"wayland", ":3", {"wraithmoor", "/s"}, true, withX11 + QList<QByteArray>{"/s"}, true, ":3", ":3"},
        {"wayland;xcb", ":3", {"wraithmoor", "/s"}, true, withX11 + QList<QByteArray>{"/s"}, true, ":3", ":3"},
        {"offscreen", std::nullopt, {"wraithmoor", "-display", ":7", "/s"}, true,
         withX11 + QList<QByteArray>{"-display", ":7", "/s"}, true, ":7", ":7"},
        {"wayland", ":3", {"wraithmoor", "/s"}, false, {"wraithmoor", "/s"}, false, ":3", ":3"},
        {"wayland", std::nullopt, {"wraithmoor", "/s"}, false, {"wraithmoor", "/s"}, false, "", QByteArray("")},
        // The variable's own choice of X11 stays, with its options.
        {"xcb", ":3", {"wraithmoor", "/p", "12"}, true, {"wraithmoor", "/p", "12"}, true, ":3", std::nullopt},
        {"xcb:nograb", std::nullopt, {"wraithmoor", "/c"}, false, {"wraithmoor", "/c"}, true, "", std::nullopt},
        // The command line is the user's choice for this program.
        {std::nullopt, ":3", {"wraithmoor", "--platform", "offscreen", "/c"}, true,
         {"wraithmoor", "--platform", "offscreen", "/c"}, false, ":3", std::nullopt},
        {"xcb", ":3", {"wraithmoor", "-platform", "wayland", "/s"}, true, {"wraithmoor", "-platform", "wayland", "/s"},
         false, ":3", std::nullopt},
        {std::nullopt, std::nullopt, {"wraithmoor", "-display", ":7", "/s"}, false,
         withX11 + QList<QByteArray>{"-display", ":7", "/s"}, true, ":7", std::nullopt},
        {std::nullopt, ":3", {"wraithmoor"}, true, withX11, true, ":3", std::nullopt},
    };
    // The ScopedVariables live only for one iteration, so each case starts from the environment as
    // it was before the test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine.join(' ').toStdString() + " with QT_QPA_PLATFORM "
                     + (c.platformVariable ? '"' + c.platformVariable->toStdString() + '"' : std::string("unset")));
        const ScopedVariable platform("QT_QPA_PLATFORM", c.platformVariable);
        const ScopedVariable display("DISPLAY", c.displayVariable);
        // A copy, because argv needs writable char pointers; the copy must outlive arguments.
        QList<QByteArray> commandLine = c.commandLine;
        std::vector<char*> argv;
        for (QByteArray& argument : commandLine)
            argv.push_back(argument.data());

        std::optional<QByteArray> tried;
        // The callback stands in for opening an X display: it records the name it was asked about
        // and returns the case's answer. Failing on a second call means the display is tried at
        // most once.
        ApplicationArguments arguments(static_cast<int>(argv.size()), argv.data(), [&](const QByteArray& name) {
            EXPECT_FALSE(tried) << "the display was tried twice";
            tried = name;
            return c.x11DisplayOpens;
        });
        QList<QByteArray> forQt;
        // count() excludes the terminating entry; the entry at that index must be nullptr, as in a
        // C argv.
        for (int i = 0; i < arguments.count(); ++i)
            forQt << arguments.values()[i];
        EXPECT_EQ(forQt.join(' ').toStdString(), c.forQt.join(' ').toStdString());
        EXPECT_EQ(arguments.values()[arguments.count()], nullptr);
        EXPECT_EQ(arguments.onX11(), c.onX11);
        // A "-display" argument takes precedence over DISPLAY. For example, ":7" wins in the case
        // where DISPLAY is unset, and the name is empty when neither gives one.
        EXPECT_EQ(arguments.x11DisplayName().toStdString(), c.display.toStdString());
        const auto described = [](const std::optional<QByteArray>& name) {
            return name ? "asked about \"" + name->toStdString() + '"' : std::string("not asked");
        };
        // Comparing descriptions keeps "not asked" apart from "asked about an empty name", the
        // case where DISPLAY is unset and the probe still runs.
        EXPECT_EQ(described(tried), described(c.displayTried));
    }
}

} // namespace
} // namespace wm
