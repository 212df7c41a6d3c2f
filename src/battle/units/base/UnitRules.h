#pragma once
#include <functional>

#include "core/hub/ASingleton.h"

namespace KV {

class AUnit;
struct UnitVO;

// Where a unit finds the rules of the libraries above it that edit its record and
// its modifiers while it is set up: the unit levels and the worn equipment. The
// progression library fills the links at start-up; an empty link is skipped.
class UnitRules : public TSingleton<UnitRules> {
public:
    // Edits a record copy before the unit takes it: the level rules, then the equipment rules.
    std::function<void(UnitVO&)> CorrectVO;
    // Applies the worn equipment, then the level bonuses, to a unit whose attributes exist.
    std::function<void(AUnit&)> EffectUnit;
};

} // namespace KV
