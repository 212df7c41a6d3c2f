#pragma once
#include <string>

namespace KV {

// The identity of a guide. `None` names no guide; in GuideSystem::TagGuide and
// CloseGuide it stands for whatever guide runs.
enum class GuideCode {
    None = 0,
    PressAccGuide = 1,
    MallLevelUpGuide = 2,
    BeginBattingGuide = 3,
    DialogueGuide = 4,
    LevelUpGuide = 5,
    ChallengeGuide = 6,
    SummonGuide = 7,
    SummonBeginGuide = 8,
};

// The enumeration name of the code ("SummonGuide"), or its number for a value outside it.
std::string GuideCodeName(GuideCode code);

} // namespace KV
