#include "dialogs/frmFight.h"

#include "dialogs/frmStar.h"
#include "engine/GlobalVariables.h"
#include "platform/forms/Label.h"
#include "platform/seam/RandomDraw.h"

#include <QPushButton>

#include <cstdint>

namespace wm {

void frmFight::cmdFight_Click()
{
    frmStar::show();
    cmdFight->setEnabled(false);

    // The power comes from the alignment itself; the rune images only show it.
    const std::int16_t aligned = std::int16_t(airAligned) + std::int16_t(earthAligned)
                                 + std::int16_t(waterAligned) + std::int16_t(fireAligned);
    // The roll is the fight's only draw and comes before any draw of the outcomes.
    const std::int16_t fightRoll = static_cast<std::int16_t>(drawOneTo(10));
    const std::int16_t fightPower = static_cast<std::int16_t>(5 + aligned);

    if (fightPower > fightRoll) {
        goodGuyWins();
    } else if (fightPower == fightRoll) {
        lblInstruct->setText(QStringLiteral("The spirit ") + lblFightName->text()
                             + QStringLiteral(" has fought you to a standstill. It seems that "
                                              "your powers were equally matched."));
    } else {
        spiritWins();
    }
}

} // namespace wm
