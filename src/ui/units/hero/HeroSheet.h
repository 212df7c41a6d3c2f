#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/hub/qo_Timer.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
} // namespace engine

namespace KV {

class AUnit;
class IUnitReadout;
struct BuffGroup;
struct UnitSkillVO;
struct UnitVO;

// The hero widgets two pages show: the head, the weapons row, the skill icons with the
// strengthen buffs of the hero's evolution, the info bubble of a skill or a buff and,
// in the unit popup, the attribute rows. One sheet serves either host; the host
// hands it its parts and hooks, and the points where the hosts differ follow `host`.
class HeroSheet {
public:
    enum class Host { Fit, Deploy };

    // The host's widgets; any may be missing (its operations then skip it).
    struct Parts {
        engine::GameObject* head = nullptr;
        engine::GameObject* weapons = nullptr;
        engine::GameObject* buffers = nullptr;
        engine::GameObject* skillTemplate = nullptr;
        engine::GameObject* info = nullptr;
        // The unit popup's attribute rows ("information/view/Content").
        engine::GameObject* attributes = nullptr;
    };

    static inline const std::array<std::string, 3> nameColors = {"#166E97", "#72248C", "#DB9E55"};
    static constexpr std::int32_t StrengthenBuffTitle = 900221;
    static constexpr std::int32_t NoWeaponTip = 900222;
    static constexpr std::int32_t CooldownHead = 900219;
    static constexpr std::int32_t CooldownTail = 900220;
    static constexpr std::int32_t IntervalSuffix = 920005;
    static constexpr std::int32_t ComponentListGroup = 2;

    explicit HeroSheet(Host host);
    ~HeroSheet();
    HeroSheet(const HeroSheet&) = delete;
    HeroSheet& operator=(const HeroSheet&) = delete;

    // Takes the host's widgets and where the host keeps its overlay's close callback
    // and pending skill bubble (the host's overlay click reads both); the sheet keeps
    // its own when none are given. The skill template is hidden.
    void Bind(const Parts& parts, std::function<void(bool)>* closeInfoPanelEvent = nullptr,
              qo_Timer::Handle* showInfoHandle = nullptr);
    Host host() const { return host_; }
    engine::GameObject* head() const { return head_.get(); }
    engine::GameObject* info() const { return info_.get(); }

    // The hero unit put into the bag's page data.
    std::function<AUnit*()> BagHero;
    // The host's refresh after an item was put on from the bag, and after the weapon
    // popup replaced one.
    std::function<void()> AfterEquip;
    std::function<void()> AfterReplace;
    // The deploy page's head: a click on its "Sign".
    std::function<void()> OnSign;

    // The unit popup's head: portrait, preview, name, evolution, hero level, kind and
    // introduction.
    void SetHeroHeadInfo(const UnitVO& heroVO);
    // The deploy page's head.
    void SetHeadInfo(const UnitVO& unitVo);
    void SetHeroWeapons(const UnitVO& heroVO);
    // The attribute rows from the unit's current stats.
    void SetHeroAttribute(const IUnitReadout& unit);
    void SetHeroBufferGroup(const UnitVO& unitVo);
    void ShowHeroSkillInfo(engine::GameObject* btn, const UnitSkillVO& skVO);
    void ShowBufferInfo(engine::GameObject* btn, std::int32_t bufferId);
    // The unit sheet's list of the hero's special skills (unit popup): the panel shows
    // for a hero creature only; the rows of `rows` are made anew from `skillPre`.
    // Outside a battle the record's skills are given to the hero first.
    static void ShowHeroSkillInfo(IUnitReadout& unit, engine::GameObject* heroSkillPanel, engine::GameObject* skillPre,
                                  std::vector<engine::Ref<engine::GameObject>>& rows);
    // The overlay's click: tells the close callback, hides the overlay and drops a
    // pending skill bubble.
    void CloseInfo();
    // Drops the head's preview model.
    void ReleasePreview();

    // The quality frame of an item: "equitBg_" and quality + 1 in two digits or more.
    static std::string QualityFrame(std::int32_t quality);
    // The strengthen buff of each slot as (slot, component id), for component-list
    // groups in order: every group takes a row as wide as the longest of them, so
    // groups never share a slot.
    static std::vector<std::pair<std::int32_t, std::int32_t>> BuffSlots(const std::vector<const BuffGroup*>& groups);
    // The component-list groups of the highest evolution level, at or below `level`,
    // of the group that has any.
    static std::vector<const BuffGroup*> StrengthenGroups(std::int32_t levelGroup, std::int32_t level);

    std::vector<engine::Ref<engine::GameObject>> heroSkillGoes;
    std::vector<engine::Ref<engine::GameObject>> heroBufferGoes;
    engine::Ref<engine::GameObject> HeroPreviewGO;

private:
    void FillWeaponSlot(engine::GameObject& slot, const UnitVO& hero);
    void OnWeaponSlot(std::int32_t heroId, std::int32_t point);
    void PlaceBubble(engine::GameObject& bubble, engine::GameObject& btn, bool leftPivotAbove10);
    std::function<void(bool)>& closeEvent() { return closeEvent_ ? *closeEvent_ : ownCloseEvent_; }
    qo_Timer::Handle& infoHandle() { return infoHandle_ ? *infoHandle_ : ownInfoHandle_; }

    Host host_;
    engine::Ref<engine::GameObject> head_, weapons_, buffers_, skillTemplate_, info_, attributes_;
    std::function<void(bool)>* closeEvent_ = nullptr;
    qo_Timer::Handle* infoHandle_ = nullptr;
    std::function<void(bool)> ownCloseEvent_;
    qo_Timer::Handle ownInfoHandle_;
};

} // namespace KV
