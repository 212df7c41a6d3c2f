#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "contracts/BattleType.h"
#include "core/hub/qo_Timer.h"
#include "engine/scene/Ref.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class Image;
class Sequence;
class Text;
} // namespace engine

namespace KV {

class IBattleModel;
class SaveObject;

// Closes a run: whether it was won, how many gates were cleared, and the pay-out of
// the run's coins and of the silver earned per gate into the lasting records. A click
// on the background then opens the world's stage treasure chest (when the silver
// covers its price) or continues: to the lobby after a normal run, into a new
// challenge run after a challenge run, or whatever the opener handed over.
//
// Openers show the page (page data: a BattleType, or none for the current battle's
// type) and then call ShowPassCustoms(won, continuation) once it is active.
class UISettlement : public TWQUIPage<UISettlement> {
public:
    using Action = std::function<void()>;

    static constexpr std::int32_t WinTitle = 940802;
    static constexpr std::int32_t LoseTitle = 940806;
    static constexpr std::int32_t StageText = 940002;
    static constexpr const char* WinSprite = "jiangli-shegnli";
    static constexpr const char* LoseSprite = "jiangli-shibai_30";
    // The coins a player who lost the very first run holds at least afterwards.
    static constexpr std::int32_t FirstGameCoins = 100;
    static constexpr float RevealTime = 0.25f;
    static constexpr float RowSlideTime = 0.3f;
    static constexpr float RowSlideDistance = 1000.f;
    static constexpr const char* CountFormat = " <color=#ffcaebfc><size=30>({0} \xC3\x97 {1})</size></color>";

    UISettlement();
    ~UISettlement() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // Pays out and shows the panel for the settled run; `p` runs when the player
    // continues (none: the mode's own continuation).
    void ShowPassCustoms(bool won, Action p);
    // Fills the panel with the coins and the silver paid.
    void ShowPassCustoms(std::int32_t coinNum, std::int32_t keyNum);
    void SetText(engine::Text* label, std::int32_t stringId);
    // The background's click: the chest, or the continuation.
    void OnBackground();
    // Shows the win header and stage mark of the current language area.
    void OnLanguageChanged();

    // The pay line of a row: the amount and "(per × gates)".
    static std::string PayLine(std::int32_t amount, std::int32_t perGate, std::int32_t gates);

    BattleType settlementType = BattleType::NormalBattle;
    SaveObject* OperateSaveObject = nullptr;
    IBattleModel* OperateBattle = nullptr;
    bool isWin = false;
    std::int32_t worldId = 0;
    std::int32_t CoinGotPerPassGate = 1;
    std::int32_t SilverGetPass = 0;
    std::int32_t FinishGate = 0;
    std::int32_t castValue = 0;
    std::int32_t tempCoin = 0;
    std::int32_t tempKey = 0;
    Action SubmitTweenCallback;
    // "max-CH" or "max-EN"; empty before the first language step.
    std::string maxName;

    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::GameObject> headerText;
    engine::Ref<engine::Image> titleBg;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> stageTF;
    engine::Ref<engine::GameObject> rewardCoinTextTF;
    engine::Ref<engine::GameObject> rewardKeyTextTF;
    engine::Ref<engine::GameObject> rewardKeyIconTF;
    engine::Ref<engine::GameObject> deployButton;

private:
    void ShowPassCustomsNormal(bool won, Action p);
    void ShowPassCustomsChallenge(bool won, Action p);
    // The first settlement of a normal run ever: the first entry is counted, a lost run
    // leaves at least FirstGameCoins, the first military unit gets a card.
    void FirstGameBonus();
    void PlayReveal();
    // Closes the page, then runs the continuation it held.
    void Continue();
    void SetBackgroundEnabled(bool on);
    // A row ("awardPlane/Coin" or "awardPlane/Key") from its label.
    static engine::GameObject* Row(engine::GameObject* label);

    // The rows' anchored x at rest, where every reveal slides them to.
    float coinRowX_ = 0.f;
    float keyRowX_ = 0.f;
    std::shared_ptr<engine::Sequence> reveal_;
    qo_Timer::Handle revealHandle_;
    int languageListener_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace KV
