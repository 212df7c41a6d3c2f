#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/PageTurn.h"

namespace engine {
class GameObject;
}

namespace KV {

class UIReward;

// A player's choice on the reward page's package view: a card, then the confirm. A
// card whose confirm leaves it chosen on the page (the unit it is meant for has no
// free component slot, as the tip says) is not chosen again: the next card is, and
// once every card was refused the offer is given up through the give-up button. A
// unit of a kind the line-up lacks (the hero, a tower of a make it lacks, a wall, a
// deliverer) is taken first: a tower held stands neither for a wall nor for a tower
// that does another job. A view that keeps offering nothing to take and no way on
// (every card refused, no give-up) for StuckAfter seconds blocks the run.
class PackageChoice {
public:
    // Unscaled seconds the view may offer no way on before the run counts as blocked.
    static constexpr float StuckAfter = 5.f;

    PageTurn Next(UIReward& page);
    std::optional<std::string> Blocked() const { return blocked_; }

private:
    bool Refused(const engine::GameObject* card) const;
    // The card of an offered unit of a kind the line-up lacks, if any.
    const engine::GameObject* NewKindCard(const UIReward& page) const;

    // The offer and the cards the memory holds for: a new set starts it afresh.
    const void* offer_ = nullptr;
    std::vector<const engine::GameObject*> cards_;
    std::vector<const engine::GameObject*> refused_;
    // The card whose confirm was tapped last.
    const engine::GameObject* confirmed_ = nullptr;
    float stuckSince_ = -1.f;
    std::optional<std::string> blocked_;
};

} // namespace KV
