#pragma once

#include <QString>
#include <span>

namespace wm {

// A question the question dialog answers at once with a canned text in an information box,
// before the spirit answers it like any other question.
struct KeyPhrase {
    const char* question; // matched exactly: same characters, same case, nothing trimmed
    const char* title;
    const char* prompt;
    bool showsDedication = false; // the dedication picture window follows the box
};

// The 21 key phrases in the order they are tested.
std::span<const KeyPhrase> keyPhrases();

// The first key phrase whose question equals questionText, or nullptr.
const KeyPhrase* findKeyPhrase(const QString& questionText);

} // namespace wm
