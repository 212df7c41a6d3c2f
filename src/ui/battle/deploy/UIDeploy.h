#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "contracts/BattleType.h"
#include "core/hub/qo_Timer.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace KV {

class AUnit;
class SaveObject;
class ScrollRectWithDragEvent;

// The page before a run of the campaign or a challenge fight: a carousel of the
// unlocked heroes (each card with a live preview of its hero), the hero sheet of the
// chosen one, Go (pays or checks the stamina, stores the line-up, starts or continues
// the run of the mode and enters the battle flow) and Return (stores the line-up and
// goes back to the lobby). The page data is the battle type. Hero cards are kept for
// the life of the page; previews and the preview unit live while it is shown.
class UIDeploy : public TWQUIPage<UIDeploy> {
public:
    static constexpr std::int32_t StaminaShortTip = 910003;
    static constexpr float TweenInTime = 0.2f;
    static constexpr float TweenOutTime = 0.1f;
    static constexpr float TweenStagger = 0.05f;
    static constexpr std::int32_t TitleText = 941401;

    UIDeploy();
    ~UIDeploy() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // Builds or refreshes the hero cards and resolves the chosen hero.
    void InitUnitSelectPackage();
    // The hero sheet for the chosen hero.
    void SetSelectHero();
    // Makes a card the chosen one.
    void UpdateSelectTran(engine::GameObject* card, std::int32_t unitId);
    // Moves the carousel to a card (kept within the cards).
    void SetIndex(std::int32_t index);
    // Snaps the carousel from `position` to the nearest card.
    void SetIndexPosition(float position);
    // The hero panel of the unit popup for a hero.
    void ShowUnitPrefInfo(std::int32_t unitId);
    // Writes the line-up texts into the save of the mode.
    void SaveSelectedTroops();
    // The closing tween, then the callback.
    void Close(std::function<void()> callback);

    void OnGo();
    void OnReturn();
    // The carousel moved to `position`: the card nearest to it becomes the chosen one
    // and the cards take their sizes.
    void OnCarouselMoved(float position);

    std::vector<engine::Ref<engine::Transform>> tweenTfs;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> selectTran;
    std::int32_t selectHeroID = -1;
    AUnit* selectHero = nullptr;
    engine::Ref<engine::GameObject> curSelectTran;
    engine::Ref<engine::GameObject> heroSelectPref;
    engine::Ref<engine::Transform> HeadTF;
    engine::Ref<ScrollRectWithDragEvent> panel;
    BattleType ToBattleMode = BattleType::NormalBattle;
    SaveObject* save = nullptr;
    std::array<std::string, 3> nameColors{"#166E97", "#72248C", "#DB9E55"};
    std::vector<std::int32_t> selectUnitIds;
    std::vector<engine::Ref<engine::GameObject>> selectBtns;
    std::vector<engine::Ref<engine::GameObject>> selectHeroGOs;
    std::int32_t MaxHeroCount = 3;
    engine::Ref<engine::Transform> weaponTF;
    engine::Ref<engine::Transform> heroStrengthenBuffersTF;
    engine::Ref<engine::GameObject> heroSkillPref;
    engine::Ref<engine::GameObject> infoTF;
    std::function<void(bool)> CloseInfoPanelEvent;
    qo_Timer::Handle showInfoHandle;

private:
    void OnLanguageChanged();
    void ApplyHeroSheet(std::int32_t unitId);
    void MakeSurePreviewUnit(std::int32_t unitId);
    void ReleasePreviewUnit();
    void RenderPreview(engine::GameObject& card, std::int32_t unitId);
    engine::GameObject* NewCard(std::int32_t unitId);
    void SetCardLook(std::size_t index, const engine::Vector2& size, float scale);
    void OpenTween();
    void KillTweens();
    // Pays (normal) or checks (challenge) the stamina of a run of the mode; shows the
    // stamina tip when it falls short.
    bool PayStamina();
    void EnterBattle();
    void BackToLobby();

    std::shared_ptr<engine::Sequence> tween_;
    engine::TweenPtr scroll_;
    // Set from Go or Return until the page shows again: further clicks do nothing.
    bool closing_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace KV
