#pragma once
#include <cstdint>

namespace testing_support {

// Gives the hero's evolution record a price in cards (unlock type 1), so that its
// level entry's Lock alone says whether the hero is unlocked, whatever world the save
// has reached. For tests of a hero that is unlocked (or not) by its entry. The entries
// already made stay as they are.
void UnlockHeroByCards(std::int32_t heroId, std::int32_t price = 10);

} // namespace testing_support
