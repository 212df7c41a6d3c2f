// The grid's operations of a challenge battle that differ from every battle's: the
// deploy-area markers and the rescan of the path weights after the field changed.
#include <glm/vec4.hpp>

#include <memory>
#include <utility>

#include "battle/challenge/ChallengeBattleManager.h"
#include "battle/map/MapWeightModifier.h"
#include "engine/ui/TextLayout.h"

namespace KV {
namespace {

// The flash of the deploy-area markers, from blue to magenta.
constexpr const char* FlashStart = "#0092FF";
constexpr const char* FlashEnd = "#FF00CD";

} // namespace

void ChallengeBattleManager::GrayDeployArea() {
    // During deployment the markers stay shown: the end of a troop card's drag asks
    // for gray too.
    if (isStartFight_) markers_.GrayDeployArea();
}

void ChallengeBattleManager::FlashDeployArea() {
    glm::vec4 start(1.f), end(1.f);
    engine::ParseTextColor(FlashStart, start);
    engine::ParseTextColor(FlashEnd, end);
    markers_.FlashDeployAreaHighlighted(start, end);
}

void ChallengeBattleManager::ReScanMapSetMapAndRePath(std::function<void()> action) {
    // A manager handed back to the pool rescans nothing and runs nothing.
    if (!Active()) return;
    std::weak_ptr<char> alive = life_;
    MapWeightModifier::ReScanAllWeight([this, alive, action = std::move(action)] {
        if (alive.expired()) return;
        field_.view.RePathMonsters();
        if (action) action();
    });
}

} // namespace KV
