#pragma once
#include "contracts/IBattlePresentation.h"

namespace KV {

// What shows the battle: its units' HUD views drawn with the HUD collections from the
// templates of the HUD page (UIHud), a missing page or template leaving the unit
// without that view. Holds nothing the battle reads: what is shown lives in the HUD
// collections, and its draws come from the cosmetic stream. Main thread only.
class BattlePresentation final : public IBattlePresentation {
public:
    void ShowNumber(const std::string& text, const glm::vec3& at, engine::Ease moveEase, engine::Ease flexEase,
                    const char* tag) override;
    void ShowSign(const glm::vec3& at, float life, const char* tag) override;
    void ShowTips(std::int32_t textId) override;

    bool ShowStar(std::uint64_t owner, std::int32_t star) override;
    void PlaceStar(std::uint64_t owner, const glm::vec3& at) override;
    void HideStar(std::uint64_t owner) override;

    void ShowPlugSlots(std::uint64_t owner) override;
    void LightPlugSlots(std::uint64_t owner, std::int32_t lit, std::int32_t slots) override;
    void PlacePlugSlots(std::uint64_t owner, const glm::vec3& at) override;
    void HidePlugSlots(std::uint64_t owner) override;

    void ShowComponentIcon(std::uint64_t owner, std::int32_t icon, const glm::vec3& at) override;
    void PlaceComponentIcon(std::uint64_t owner, const glm::vec3& at) override;
    void HideComponentIcon(std::uint64_t owner) override;

    bool AttachBar(std::uint64_t owner, const char* tag, const char* part, bool clock) override;
    void PlaceBar(std::uint64_t owner, const char* tag, const glm::vec3& at) override;
    void FillBar(std::uint64_t owner, const char* tag, float ratio) override;
    void SetBarFill(std::uint64_t owner, const char* tag, float fill) override;
    void RaiseBar(std::uint64_t owner, const char* tag) override;
    void RecycleBar(std::uint64_t owner, const char* tag) override;
    void DressCreatureBar(std::uint64_t owner, const char* tag, const glm::vec2& size, const Badge& badge,
                          bool badgeActive) override;
    void DressLevelHead(std::uint64_t owner, const char* tag, const Badge& badge, bool badgeActive) override;
    void DressBuildingBar(std::uint64_t owner, const char* tag, Combater side, bool levelBadge,
                          std::int32_t recordId) override;

    void ReleaseUnitViews() override;
};

} // namespace KV
