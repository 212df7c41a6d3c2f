/*
 * Clears and queries the offers recorded at a node; ClearRecords and HasRecords must name the same
 * lists, or a record could outlive its clearing or go unnoticed.
 */
#include "progression/run/Node.h"

namespace KV {

void Node::RecoverPlayResult() {
    isFinish = 0;
    ClearRecords();
}

void Node::ClearRecords() {
    rewardWealth.clear();
    rewardUnits.clear();
    rewardProps.clear();
    rewardPropsToUnitsID.clear();
    rewardMagics.clear();
    rewardFixs.clear();
    rewardChallengeWealth.clear();
}

bool Node::HasRecords() const {
    return !rewardWealth.empty() || !rewardUnits.empty() || !rewardProps.empty() || !rewardPropsToUnitsID.empty() ||
           !rewardMagics.empty() || !rewardFixs.empty() || !rewardChallengeWealth.empty();
}

} // namespace KV
