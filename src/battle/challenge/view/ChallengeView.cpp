/*
 * Gives a battle view the challenge's theme look and footprint ageing.
 */
#include "battle/challenge/view/ChallengeView.h"

namespace KV {

void ChallengeView::Adapt(BattleView& view) {
    view.UseLook(Look);
    view.footPrints.AgeNewStagesAtOnce(true);
}

} // namespace KV
