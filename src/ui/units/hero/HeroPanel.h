#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/unit/UnitVO.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/units/hero/HeroSheet.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace KV {

class AUnit;
class WQUIPage;
struct BuffGroup;
struct LevelStruct;
struct LevelVO;

// The hero half of the unit detail popup: the head with the hero's portrait, and a
// strip with two views the tabs slide between: the information view (the unlock price
// while the hero is locked, else the weapons row; attributes, skills and strengthen
// buffs) and the evolution view (cost, evolve button, evolution stages). A locked hero
// is unlocked here and an unlocked one evolved. Built once from its own template under
// a mount node of the page that owns it, hidden until a hero is shown.
class HeroPanel {
public:
    static constexpr const char* TemplatePath = "UIPrefab/UIFitHero";
    static constexpr float ScaleTime = 0.2f;
    static constexpr float SlideTime = 0.3f;
    static constexpr float InformationX = 375.f;
    static constexpr float EvolutionX = -375.f;
    static constexpr const char* EvolveRefusedTip = "未满足进化条件";
    static constexpr std::int32_t NoCapWorldText = 900213;
    static constexpr std::int32_t UnlockByCards = 1;
    static constexpr std::int32_t UnlockByCoin = 2;
    static constexpr std::int32_t UnlockByDiamond = 3;

    HeroPanel();
    ~HeroPanel();
    HeroPanel(const HeroPanel&) = delete;
    HeroPanel& operator=(const HeroPanel&) = delete;

    // Builds the hero widgets from their template under `mount` and finds them; hidden.
    void Bind(WQUIPage& page, engine::Transform& mount);
    // Opens the panel on the hero.
    void SetShowHeroFit(const UnitVO& hero);
    // Shrinks the panel away, then calls `done`.
    void Close(std::function<void()> done);
    // Releases what the panel holds while shown; the panel is hidden after.
    void Hide();
    bool Shown() const;

    // Slides the strip to the information view (true) or the evolution view.
    void ShowInformViewOrEvolutionView(bool show);
    void SetHeroInformView(const UnitVO& heroVo, bool unlocked);
    void SetHeroEvolutionView(const UnitVO& heroVo, bool unlocked);
    // Greys or clears the evolve button, names the world that lifts the cap and sets
    // the evolution tab's red dot, for the entry and its cost row.
    void UpEvolutionBtn(const LevelStruct& entry, const LevelVO& row);
    void SetEvolutionConsequent();
    void SetEvolutionAttributeGO(const LevelVO& vo, std::size_t idex);
    void UpEvolutionConsequent();
    static void UnlockEvolutionGo(engine::GameObject* itemGO, bool unLock);
    // A function group's description with its values put in for the "#" marks.
    static std::string SetBufferDescribe(const BuffGroup& buffG);
    static std::string FillPlaceholders(const std::string& text, const std::vector<std::int32_t>& values);
    // The world that lifts an evolution cap below `level`: of the worlds whose cap is
    // above it the one with the lowest cap, ties to the lowest id; 0 when none.
    static std::int32_t CapWorld(std::int32_t level);
    // The cap of the furthest world reached.
    static std::int32_t HeroCap();
    // Whether the hero can take the step of `row` now: cards, coin and the world cap.
    static bool CanEvolve(const LevelStruct& entry, const LevelVO& row);

    void OnUnlockClick();
    void OnEvolveClick();
    void OnInformationTab();
    void OnEvolutionTab();
    // The host's refresh after the bag put an item on or the weapon popup replaced one.
    void RefreshAfterEquip();
    // The overlay's click.
    void CloseInfo() { sheet.CloseInfo(); }

    HeroSheet sheet{HeroSheet::Host::Fit};
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> HeroExtensionFitPanel;
    engine::Ref<engine::GameObject> heroHeadTF;
    engine::Ref<engine::GameObject> heroEvolutionTF;
    engine::Ref<engine::GameObject> heroEvolutionSkillPref;
    engine::Ref<engine::GameObject> evolutionGo;
    engine::Ref<engine::GameObject> heroInformationTF;
    engine::Ref<engine::GameObject> strip;
    engine::Ref<engine::GameObject> informationTab;
    engine::Ref<engine::GameObject> evolutionTab;
    AUnit* hero = nullptr;
    std::vector<engine::Ref<engine::GameObject>> evolutionGos;
    std::map<std::int32_t, std::vector<engine::Ref<engine::GameObject>>> evolutions;
    bool showEvolutionView = false;

private:
    void RebuildHero();
    void ReleaseHero();
    void ClearStages();
    void SetTabs(bool information);
    void WriteCost(const LevelStruct& entry, const LevelVO& row);
    void RefreshLobby(bool node);
    LevelStruct* Entry() const;
    void KillTweens();

    UnitVO heroVo_;
    engine::TweenPtr scale_;
    engine::TweenPtr slide_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace KV
