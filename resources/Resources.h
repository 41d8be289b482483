#pragma once

#include <QIcon>

namespace wm {

// Makes the pictures and fonts compiled into the program available. Call it first thing
// after the QApplication exists and before any window is built: it registers the bundled
// fonts and substitutes them for "Lydian BT" and "Times New Roman", so every text renders in
// the same faces on any machine; and it makes the program icon the application's window icon,
// which every window without an icon of its own carries. Calling it again does no harm.
void loadResources();

// The program icon at both of its sizes (32 x 32 and 48 x 48), and the fully transparent
// icon of the information pop-up.
QIcon programIcon();
QIcon blankIcon();

namespace resource {

// Pictures, sized in pixels.
inline constexpr char boardPicture[] = ":/pictures/board.png";              // 864 x 864
inline constexpr char starPicture[] = ":/pictures/star.png";                // 864 x 864
inline constexpr char dialogBackground[] = ":/pictures/dialog.jpg";         // 720 x 720
inline constexpr char tomeBackground[] = ":/pictures/tome-background.jpg";  // 720 x 720
inline constexpr char dedicationPicture[] = ":/pictures/dedication.jpg";    // 327 x 432
inline constexpr char fireRune[] = ":/pictures/rune-fire.png";              // 50 x 50
inline constexpr char waterRune[] = ":/pictures/rune-water.png";            // 50 x 50
inline constexpr char airRune[] = ":/pictures/rune-air.png";                // 50 x 50
inline constexpr char earthRune[] = ":/pictures/rune-earth.png";            // 50 x 50
inline constexpr char tomePicture[] = ":/pictures/tome.png";                // 50 x 50
// The arrow's tip is the top-left pixel; the rest around the arrow is transparent.
inline constexpr char floatingCursor32[] = ":/pictures/cursor-32.png";
inline constexpr char floatingCursor16[] = ":/pictures/cursor-16.png";
inline constexpr char programIcon32[] = ":/pictures/icon-32.png";
inline constexpr char programIcon48[] = ":/pictures/icon-48.png";
inline constexpr char blankIcon32[] = ":/pictures/blank-icon-32.png";

// Fonts, registered by loadResources().
inline constexpr char lydianFont[] = ":/fonts/QTAntiquePost.otf";          // for "Lydian BT"
inline constexpr char timesFont[] = ":/fonts/LiberationSerif-Regular.ttf"; // for "Times New Roman"

} // namespace resource
} // namespace wm
