#pragma once

#include "platform/files/DataError.h"

#include <gtest/gtest.h>

namespace wm::test {

// Runs action and expects it to throw a DataError of the given failure for the given file,
// whose message names both.
template <typename Action>
void expectDataError(Action&& action, DataError::Failure failure, const QString& path)
{
    try {
        action();
        ADD_FAILURE() << "expected \"" << DataError::textOf(failure).toStdString() << "\" for "
                      << path.toStdString() << ", nothing was thrown";
    } catch (const DataError& error) {
        EXPECT_EQ(error.failureText(), DataError::textOf(failure));
        EXPECT_EQ(error.path(), path);
        const QString message = QString::fromStdString(error.what());
        EXPECT_TRUE(message.contains(DataError::textOf(failure)) && message.contains(path)) << error.what();
    }
}

} // namespace wm::test
