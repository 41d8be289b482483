#include "engine/Encode.h"

#include <array>

namespace wm {
namespace {

// The swapped pairs. The small letters follow the capitals, so a change of case in the
// plain text is only a change of case in the scrambled one.
constexpr char letterPairs[] = "AMBXCQDKEUFZGJHSIWLPNVOTRY";
constexpr char digitPairs[] = "0719283645";

constexpr std::array<char, 128> buildPartners()
{
    std::array<char, 128> partner{};
    for (int c = 0; c < 128; ++c)
        partner[c] = static_cast<char>(c);
    const auto pair = [&partner](char a, char b) {
        partner[static_cast<unsigned char>(a)] = b;
        partner[static_cast<unsigned char>(b)] = a;
    };
    for (int i = 0; letterPairs[i] != '\0'; i += 2) {
        pair(letterPairs[i], letterPairs[i + 1]);
        pair(static_cast<char>(letterPairs[i] - 'A' + 'a'), static_cast<char>(letterPairs[i + 1] - 'A' + 'a'));
    }
    for (int i = 0; digitPairs[i] != '\0'; i += 2)
        pair(digitPairs[i], digitPairs[i + 1]);
    return partner;
}

constexpr std::array<char, 128> partners = buildPartners();

} // namespace

QString encodeText(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() < partners.size())
            c = QLatin1Char(partners[c.unicode()]);
    }
    return text;
}

} // namespace wm
