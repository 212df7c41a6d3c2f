#pragma once
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "contracts/Combater.h"
#include "engine/tween/Ease.h"

namespace KV {

// The one way the battle's model reaches what shows it: the bars, badges, clocks, icons,
// signs and floating numbers its units show over themselves. The units say what to
// show; the presentation decides whether and how to draw it and answers nothing the
// battle goes by (the few answers say only whether a view was made). Installed into
// Services at start-up (the game's views, or NullBattlePresentation for a battle that
// shows nothing); the battle plays the same either way. Owners are the units' and
// components' unique ids. Main thread only.
class IBattlePresentation {
public:
    // The look of a level badge beside a bar: the star level, or the side's colour in a
    // challenge battle.
    struct Badge {
        bool challenge = false;
        Combater side = Combater::None;
        std::int32_t star = 0;
    };

    // The part name that drives a HUD object's own root image or transform.
    static constexpr const char* WholeBar = "self";

    virtual ~IBattlePresentation() = default;

    // --- floating numbers, signs and tips ---
    // The text at `at`, rising and growing over half a second.
    virtual void ShowNumber(const std::string& text, const glm::vec3& at, engine::Ease moveEase, engine::Ease flexEase,
                            const char* tag) = 0;
    // The sign of that tag at `at` for `life` seconds.
    virtual void ShowSign(const glm::vec3& at, float life, const char* tag) = 0;
    // A short tip on the battle's popup, by its language text id.
    virtual void ShowTips(std::int32_t textId) = 0;

    // --- the star view of a unit ---
    // False when the HUD has no star view to give.
    virtual bool ShowStar(std::uint64_t owner, std::int32_t star) = 0;
    virtual void PlaceStar(std::uint64_t owner, const glm::vec3& at) = 0;
    virtual void HideStar(std::uint64_t owner) = 0;

    // --- the plug slots of a unit ---
    virtual void ShowPlugSlots(std::uint64_t owner) = 0;
    // Lights the first `lit` of `slots` slots.
    virtual void LightPlugSlots(std::uint64_t owner, std::int32_t lit, std::int32_t slots) = 0;
    virtual void PlacePlugSlots(std::uint64_t owner, const glm::vec3& at) = 0;
    virtual void HidePlugSlots(std::uint64_t owner) = 0;

    // --- the icon of a unit component ---
    virtual void ShowComponentIcon(std::uint64_t owner, std::int32_t icon, const glm::vec3& at) = 0;
    virtual void PlaceComponentIcon(std::uint64_t owner, const glm::vec3& at) = 0;
    virtual void HideComponentIcon(std::uint64_t owner) = 0;

    // --- bars (HP bars and camp clocks) under a tag ---
    // Takes an HP bar (`clock` false) or a camp clock from the HUD, driving its part of
    // that name; false when the HUD has none to give.
    virtual bool AttachBar(std::uint64_t owner, const char* tag, const char* part, bool clock) = 0;
    virtual void PlaceBar(std::uint64_t owner, const char* tag, const glm::vec3& at) = 0;
    // Slides the fill to the ratio (kept in 0..1); nearly full bars jump.
    virtual void FillBar(std::uint64_t owner, const char* tag, float ratio) = 0;
    // Sets the fill at once.
    virtual void SetBarFill(std::uint64_t owner, const char* tag, float fill) = 0;
    // Draws the bar over the other bars.
    virtual void RaiseBar(std::uint64_t owner, const char* tag) = 0;
    virtual void RecycleBar(std::uint64_t owner, const char* tag) = 0;
    // A creature's bar: the side's colour, full, `size` big, its level badge beside it.
    virtual void DressCreatureBar(std::uint64_t owner, const char* tag, const glm::vec2& size, const Badge& badge,
                                  bool badgeActive) = 0;
    // A creature's level badge alone, without the bar.
    virtual void DressLevelHead(std::uint64_t owner, const char* tag, const Badge& badge, bool badgeActive) = 0;
    // A building's bar: the side's colour, full; `levelBadge` shows the unit's level of
    // that record beside it (never for the third side).
    virtual void DressBuildingBar(std::uint64_t owner, const char* tag, Combater side, bool levelBadge,
                                  std::int32_t recordId) = 0;

    // Drops every star view and plug slot view (the fight is over).
    virtual void ReleaseUnitViews() = 0;
};

} // namespace KV
