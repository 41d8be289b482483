// The bundled fonts stand in for the names the windows ask for, on any machine.
#include "resources/Resources.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

TEST(BundledFonts, TheDesignNamesResolveToTheBundledFaces)
{
    struct Substitution {
        const char* askedFor;
        const char* bundled;
    };
    for (const Substitution& font : {Substitution{"Lydian BT", "QTAntiquePost"},
                                     Substitution{"Times New Roman", "Liberation Serif"}}) {
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(font.askedFor))).family(),
                  QString::fromLatin1(font.bundled))
            << font.askedFor;
    }
}

TEST(BundledFonts, LydianTextHasTheMeasuredWidth)
{
    // 9.75 pt at 96 dpi; the boxes of the windows are sized for this width.
    QFont lydian(QStringLiteral("Lydian BT"));
    lydian.setPixelSize(13);
    EXPECT_NEAR(QFontMetricsF(lydian).horizontalAdvance(QStringLiteral("No Spirit Heeded the Summons")),
                152.9, 1.0);
}
