#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/hub/qo_Timer.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace KV {

struct LevelStruct;
struct LevelVO;

// A popup for raising one unit's level: picture, name, kind, description and level
// badge, the attribute rows with the value after the next level, the hero's skills, a
// card bar and an upgrade button with its coin cost (or the reason it is locked), and
// a close button. Opened by `Init` with the unit and an action run on close.
class UILevelUp : public TWQUIPage<UILevelUp> {
public:
    static constexpr float TweenTime = 0.3f;
    static constexpr float ButtonStartX = 1000.f;
    static constexpr std::int32_t NextWorldText = 900214;
    static constexpr std::int32_t MaxLevelText = 900213;
    static constexpr const char* CooldownFormat = "冷却：{0}秒";

    UILevelUp();
    ~UILevelUp() override;

    void Awake(engine::GameObject* go) override;
    void Hide() override;

    void Init(const UnitVO& vo, std::function<void()> closeCall);
    void ActiveTween();
    void InitUnitInfoView(const UnitVO& vo);
    // The picture of a unit: "tower_", "troop_" or "deliver_" and its icon; none for
    // other kinds.
    static std::string GetUnitName(const UnitVO& vo);
    void AttributeShow(const UnitVO& vo);
    bool SetSingAttribute(engine::GameObject& row, const UnitVO& vo, std::int32_t comType, const LevelStruct& curLevelUp,
                         float curValue);
    void ShowHeroSkillInfo(const UnitVO& vo);
    void UpdateLevelUpSlider(const UnitVO& vo);
    void RefreshBtnState();
    void UpLevel(engine::GameObject* button);
    void ChangeUnitLevelAtt();
    void OnCloseTap();

    UnitVO curLevelUpUnitVO;
    std::function<void()> closeCallback;
    engine::Ref<engine::GameObject> camp, defense, special;
    engine::Ref<engine::GameObject> fitContentPanel;
    engine::Ref<engine::GameObject> upGrade;
    engine::Ref<engine::GameObject> Close;
    engine::Ref<engine::GameObject> property;
    std::vector<engine::Ref<engine::GameObject>> attributeTrans;
    engine::Ref<engine::GameObject> heroSkillPanel, heroSkillPref;
    std::vector<engine::Ref<engine::GameObject>> heroSkillTrans;
    engine::Ref<engine::Text> upCardNum;
    engine::Ref<engine::Image> upCardImageMan;
    engine::Ref<engine::GameObject> upCardImageUp, upCardFace;
    engine::Ref<engine::GameObject> floatText;
    qo_Timer::Handle levelUpHandle, levelUpTextHandle;
    std::int32_t CurFitUnitId = -1;
    std::int32_t CurFitUnitIdCurdNum = -1;
    float CurFitUnitIdFill = -1.f;

private:
    LevelStruct* UnitEntry() const;
    const LevelVO& Step() const;
    void SetBarAt(float value);
    void KillTweens();

    float upgradeX_ = 0.f;
    float closeX_ = 0.f;
    std::shared_ptr<engine::Sequence> entrance_;
    std::vector<engine::TweenPtr> pops_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace KV
