/*
 * Tests reading and writing the speed file in the program folder that EngineTest provides. Reading
 * takes the first field as a whole number and accepts negative values. A fault names its Failure
 * kind and the file's path. Writing puts a blank on each side of the digits, and the written file
 * reads back as the same number.
 */
#include "engine/SpeedFile.h"

#include "engine/DataPaths.h"
#include "platform/files/ProgramFolder.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/ExpectDataError.h"
#include "tests/support/WatchedFifo.h"

namespace wm::test {
namespace {

using Failure = DataError::Failure;

class SpeedFile : public EngineTest {};

TEST_F(SpeedFile, ReadsTheFirstFieldUnchecked)
{
    // Blanks around the digits, a bare LF and a missing line end all read the same way; "-3" shows
    // that a sign is kept.
    const std::pair<QByteArray, int> cases[] = {
        {" 7 \r\n", 7}, {" 20 \r\n", 20}, {"25\r\n", 25}, {"-3 \r\n", -3}, {"  12", 12}, {"5\n", 5},
    };
    for (const auto& [bytes, speed] : cases) {
        folder.write("Speed.txt", bytes);
        EXPECT_EQ(readSpeedFile(), speed) << bytes.toStdString();
    }
}

TEST_F(SpeedFile, FaultsNameTheFailureAndTheFile)
{
    const QString path = programPath(speedFile);
    expectDataError([] { readSpeedFile(); }, Failure::FileNotFound, path);
    folder.write("Speed.txt", "");
    expectDataError([] { readSpeedFile(); }, Failure::InputPastEndOfFile, path);
    // "40000" is beyond the 16-bit range of 32767, so it fails like text, an empty line or a
    // fraction.
    for (const QByteArray bytes : {"fast\r\n", "40000\r\n", "\r\n", "7.5\r\n"}) {
        folder.write("Speed.txt", bytes);
        expectDataError([] { readSpeedFile(); }, Failure::TypeMismatch, path);
    }
    // With the data folder gone, both reading and writing report PathNotFound instead of
    // FileNotFound.
    folder.removeDataFolder();
    expectDataError([] { readSpeedFile(); }, Failure::PathNotFound, path);
    expectDataError([] { writeSpeedFile(7); }, Failure::PathNotFound, path);
}

TEST_F(SpeedFile, APipeInItsPlaceIsNamedAtOnce)
{
    const QString path = programPath(speedFile);
    const WatchedFifo pipe(path);
    // A FIFO in the file's place must give DeviceIoError without the read blocking on it.
    EXPECT_TRUE(pipe.endsWithoutWaiting([&] { expectDataError([] { readSpeedFile(); }, Failure::DeviceIoError, path); }));
}

TEST_F(SpeedFile, WritesABlankEachSideOfTheDigitsAndReadsBack)
{
    // A negative value's minus sign takes the place of the leading blank: " 7 " but "-3 ".
    const std::pair<int, QByteArray> cases[] = {
        {7, " 7 \r\n"}, {15, " 15 \r\n"}, {20, " 20 \r\n"}, {1, " 1 \r\n"}, {-3, "-3 \r\n"},
    };
    for (const auto& [speed, bytes] : cases) {
        writeSpeedFile(static_cast<std::int16_t>(speed));
        EXPECT_EQ(folder.read("Speed.txt"), bytes);
        EXPECT_EQ(readSpeedFile(), speed);
    }
}

} // namespace
} // namespace wm::test
