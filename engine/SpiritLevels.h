#pragma once

#include <QString>

// The seven spirit level words, compared exactly wherever the run's level is tested.
namespace wm {

inline const QString levelNothing = QStringLiteral("NOTHING");
inline const QString levelOne = QStringLiteral("LEVEL ONE");
inline const QString levelTwo = QStringLiteral("LEVEL TWO");
inline const QString levelThree = QStringLiteral("LEVEL THREE");
inline const QString levelFour = QStringLiteral("LEVEL FOUR");
inline const QString levelUnique = QStringLiteral("UNIQUE");
inline const QString levelUltraRare = QStringLiteral("ULTRA RARE");

} // namespace wm
