/*
 * Turns guide codes into text for messages.
 */
#include "tutorial/GuideCode.h"

namespace KV {

std::string GuideCodeName(GuideCode code) {
    switch (code) {
    case GuideCode::None: return "None";
    case GuideCode::PressAccGuide: return "PressAccGuide";
    case GuideCode::MallLevelUpGuide: return "MallLevelUpGuide";
    case GuideCode::BeginBattingGuide: return "BeginBattingGuide";
    case GuideCode::DialogueGuide: return "DialoguGuide";
    case GuideCode::LevelUpGuide: return "LevelUpGuide";
    case GuideCode::ChallengeGuide: return "ChallengeGuide";
    case GuideCode::SummonGuide: return "SummonGuide";
    case GuideCode::SummonBeginGuide: return "SummonBeginGuide";
    }
    // Reached for a value without a case, since the switch has no default: a cast 12 gives "12". A
    // new code prints as its number until it gets a case.
    return std::to_string(static_cast<int>(code));
}

} // namespace KV
