/*
 * Answers each battle presentation call with an empty body, or with false where the call returns a
 * result. The class has no fields and leaves its parameters unnamed, so no call depends on an
 * earlier one, and ids, positions and texts are neither read nor kept. Battle code can therefore
 * place, fill or hide a view that was never shown, in whatever order.
 */
#pragma once
#include <cstdint>
#include <string>

#include "contracts/IBattlePresentation.h"

namespace KV {

// The presentation of a battle that shows nothing: every view asked for is skipped and
// none is made. For a run or a test that plays the battle without its views.
class NullBattlePresentation final : public IBattlePresentation {
public:
    void ShowNumber(const std::string&, const glm::vec3&, engine::Ease, engine::Ease, const char*) override {}
    void ShowSign(const glm::vec3&, float, const char*) override {}
    void ShowTips(std::int32_t) override {}

    // False tells the caller that no star was made for this id; PlaceStar and HideStar still
    // accept the id and do nothing.
    bool ShowStar(std::uint64_t, std::int32_t) override { return false; }
    void PlaceStar(std::uint64_t, const glm::vec3&) override {}
    void HideStar(std::uint64_t) override {}

    void ShowPlugSlots(std::uint64_t) override {}
    void LightPlugSlots(std::uint64_t, std::int32_t, std::int32_t) override {}
    void PlacePlugSlots(std::uint64_t, const glm::vec3&) override {}
    void HidePlugSlots(std::uint64_t) override {}

    void ShowComponentIcon(std::uint64_t, std::int32_t, const glm::vec3&) override {}
    void PlaceComponentIcon(std::uint64_t, const glm::vec3&) override {}
    void HideComponentIcon(std::uint64_t) override {}

    // Also false, since no bar is attached; the bar calls below take the same id and name without
    // looking either up.
    bool AttachBar(std::uint64_t, const char*, const char*, bool) override { return false; }
    void PlaceBar(std::uint64_t, const char*, const glm::vec3&) override {}
    void FillBar(std::uint64_t, const char*, float) override {}
    void SetBarFill(std::uint64_t, const char*, float) override {}
    void RaiseBar(std::uint64_t, const char*) override {}
    void RecycleBar(std::uint64_t, const char*) override {}
    void DressCreatureBar(std::uint64_t, const char*, const glm::vec2&, const Badge&, bool) override {}
    void DressLevelHead(std::uint64_t, const char*, const Badge&, bool) override {}
    void DressBuildingBar(std::uint64_t, const char*, Combater, bool, std::int32_t) override {}

    void ReleaseUnitViews() override {}
};

} // namespace KV
