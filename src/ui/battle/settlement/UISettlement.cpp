/*
 * Settles a run: works out the figures, pays them into the lasting records and reveals them.
 * Active must run first, since it picks the save and battle of the settled type and derives the
 * rates, gate count and chest price that the later steps use. ShowPassCustoms then pays at once
 * and starts the reveal on the next frame; the background takes clicks only after the panel has
 * grown. A click passes SubmitTweenCallback to the chest page or runs it through Continue. The
 * timer, tween and language callbacks test life_, so they do nothing once the page is destroyed.
 */
#include "ui/battle/settlement/UISettlement.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/IFlowJumps.h"
#include "contracts/ILineUp.h"
#include "core/define/Define.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingletonHub.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "progression/levels/LevelSystem.h"
#include "progression/run/NodeTree.h"
#include "progression/run/NodeTreeJson.h"
#include "tutorial/GuideKey.h"
#include "ui/battle/call/UIDeployInfo.h"
#include "contracts/IChestPage.h"
#include "contracts/Services.h"
#include "uikit/language/UILanguageChange.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

constexpr const char* Page = "[UI] UISettlement";

void JumpTo(GameState state) {
    Services::Get<IFlowJumps>().JumpTo(state);
}

// The flow check matters because this continuation may run late, for example when the chest page
// closes: if the battle flow has already been left, no second jump happens.
void JumpToLobbyFromBattle() {
    if (FlowProcess::IsIn(GameState::BattleFlow)) JumpTo(GameState::LobbyFlow);
}

// The jump leaves the current flow at once and enters the battle flow on the next
// tick: the new run starts in between, after the old battle has ended.
void NewChallengeRun() {
    JumpTo(GameState::BattleFlow);
    Model::StartNewBattleWorld(BattleType::ChallengeBattle);
}

// The type's number serves as the record tag under which a run's BattleCoin is kept; the lasting
// Coin and Silver records use tag 0.
std::int32_t Tag(BattleType type) { return static_cast<std::int32_t>(type); }

engine::GameObject* Child(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

template <typename T>
T* At(engine::Transform* root, const std::string& path) {
    engine::GameObject* go = Child(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

void Shown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The gates a run cleared when the save's count is 0: read off its stored tree.
std::int32_t GatesFromTree(const SaveObject& save) {
    if (save.NodeTree.empty()) return 0;
    std::optional<NodeTree> tree = NodeTreeJson::Parse(save.NodeTree);
    if (!tree) {
        engine::log::Info("{}: the stored stage tree does not read; no gates counted", Page);
        return 0;
    }
    const Node* node = tree->GetCurNode();
    if (!node) return 0;
    // A finished current node counts as cleared too: with layerCnt 10 and a node on layer 4 the
    // result is 6, or 7 when its phase is Finish.
    return tree->layerCnt + (node->nodePhase == NodePhaseType::Finish ? 1 : 0) - node->layer;
}

// The first military unit of the settled battle's line-up: the running manager's
// troop, or the default line-up outside a battle.
std::int32_t FirstMilitaryUnit(IBattleModel* battle) {
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    // A troop that is no ILineUp also leads to the default below. An ILineUp without units gives
    // -1 instead, and FirstGameBonus then hands out no card.
    if (const auto* lineUp = manager ? dynamic_cast<const ILineUp*>(manager->PlayerTroop()) : nullptr)
        return lineUp->MilitaryIds().empty() ? -1 : lineUp->MilitaryIds().front();
    const auto& fallback = Define::Setting::DefaultDeployMilitary;
    return fallback.empty() ? -1 : fallback.front();
}

} // namespace

UISettlement::UISettlement()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Normal, UIExceptable::False) {}

UISettlement::~UISettlement() {
    // Both the tween and the timer hold callbacks into this page, so they are stopped before its
    // members go.
    if (reveal_) reveal_->Kill();
    qo_Timer::Cancel(&revealHandle_);
}

void UISettlement::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* root = transform();
    rewardPanel = Child(root, "awardPlane");
    // Scale 0 keeps the panel out of sight while its object stays active; PlayReveal grows it to
    // 1.
    if (rewardPanel) rewardPanel->transform().SetLocalScale(engine::Vector3(0.f));
    if (UIBaseTrigger* bg = Trigger(E_UITrigger::bg_UISettlement_))
        bg->onClick.Set([this](engine::GameObject*) { OnBackground(); });
    else
        engine::log::Warning("{}: the template has no trigger \"bg_UISettlement_\"", Page);
    headerText = Child(root, "awardPlane/title/heade");
    titleBg = At<engine::Image>(root, "awardPlane/title/bg");
    titleText = At<engine::Text>(root, "awardPlane/title/Text");
    stageTF = At<engine::Text>(root, "awardPlane/Stage");
    rewardCoinTextTF = Child(root, "awardPlane/Coin/Content/Text");
    rewardKeyTextTF = Child(root, "awardPlane/Key/Content/Text");
    rewardKeyIconTF = Child(root, "awardPlane/Key/Content/Sign");
    // The rest positions are read here, before any reveal moves the rows; a value read during a
    // slide would become a wrong target for the next one.
    auto restX = [](engine::GameObject* row) {
        auto* rect = row ? dynamic_cast<engine::RectTransform*>(&row->transform()) : nullptr;
        return rect ? rect->anchoredPosition().x : 0.f;
    };
    coinRowX_ = restX(Row(rewardCoinTextTF.get()));
    keyRowX_ = restX(Row(rewardKeyTextTF.get()));
    if (!rewardPanel || !titleText || !stageTF || !rewardCoinTextTF || !rewardKeyTextTF)
        engine::log::Warning("{}: the template lacks parts of \"awardPlane\"", Page);
    deployButton = Child(root, "Deploy");
    if (deployButton) {
        UIBaseTrigger::Get(deployButton.get())->onClick.Set([](engine::GameObject*) {
            engine::log::Debug("Settlement: the line-up panel opens");
            WQUIPage::ShowPage<UIDeployInfo>();
        });
        deployButton->SetActive(false);
    }
    // Sets maxName, which ShowPassCustoms needs to find the stage mark. On a new page isWin is
    // still false, so both marks start hidden.
    OnLanguageChanged();
    // The weak copy expires with the page, so a language change after its destruction returns
    // without touching any member.
    std::weak_ptr<int> alive = life_;
    UILanguageChange::ChangeLanguageEvent().Add(Delegate<>([this, alive] {
        if (!alive.expired()) OnLanguageChanged();
    }));
}

void UISettlement::Active() {
    WQUIPage::Active();
    // The pointer form of any_cast gives null instead of throwing when the page data holds no
    // BattleType. Without a current battle either, the normal type is settled.
    if (const auto* type = std::any_cast<BattleType>(&m_data)) settlementType = *type;
    else settlementType = Model::Battle() ? Model::Battle()->BattleType() : BattleType::NormalBattle;
    const bool challenge = settlementType == BattleType::ChallengeBattle;
    OperateSaveObject = challenge ? &Model::ChallengeSave() : &Model::NormalSave();
    OperateBattle = challenge ? Model::ChallengeBattle() : Model::NormalBattle();
    SaveObject& save = *OperateSaveObject;
    tempCoin = tempKey = 0;
    SubmitTweenCallback = nullptr;
    SetBackgroundEnabled(false);
    if (rewardPanel) rewardPanel->transform().SetLocalScale(engine::Vector3(0.f));

    NodeTree* tree = OperateBattle ? OperateBattle->Tree() : nullptr;
    const Node* node = tree ? tree->GetCurNode() : nullptr;
    // A provisional result that steers worldId and the first game bonus; ShowPassCustoms replaces
    // it with the caller's result when there are coins to pay.
    isWin = node && node->isFinish == 0;

    worldId = save.MapID;
    // A won normal run takes its rates and chest price from the world before the save's MapID,
    // provided a map follows MaxMap: MapID 4 gives world 3. After a loss, in a challenge or with
    // no next map it stays 4.
    if (Singleton<MapVODictionary>::Dock().GetNextMapID(save.MaxMap) > 0 && isWin && !challenge) worldId -= 1;
    const WorldVO& world = Singleton<WorldVODictionary>::Dock().GetWorldInfoById(worldId);
    // A rate below 2 counts as 1. It only appears in the pay line; the coins paid come from the
    // BattleCoin record.
    CoinGotPerPassGate = world.Coin >= 2 ? world.Coin : 1;
    SilverGetPass = world.Coin2;

    FinishGate = save.MapFinishNodeCount;
    if (FinishGate == 0) FinishGate = GatesFromTree(save);

    const RechargeVO* chest =
        Singleton<RechargeVODictionary>::Dock().GetRechargeVo(worldId, RechargeType::StageTreasure, 1);
    // Rounds to the nearest whole number with a half going down: 2.5 gives 2 and 2.6 gives 3.
    // Without a chest or a price the value is 0, so a silver record of 0 already covers it.
    castValue = chest && !chest->Price.empty() ? static_cast<std::int32_t>(std::floor(chest->Price.front() + 0.49f)) : 0;

    // Comes last because it reads isWin and OperateBattle, both set above.
    FirstGameBonus();
}

void UISettlement::FirstGameBonus() {
    // The test below uses the type of the current battle, not settlementType. The stored mark
    // keeps the bonus from being given twice.
    IBattleModel* current = Model::Battle();
    if (DataBase::GetInt(GuideKey::FirstEnterGame, 0) == 1 || !current ||
        current->BattleType() != BattleType::NormalBattle)
        return;
    // The mark that the bonus was given, its coins and its card reach the store together
    // (with the world's end, when that shows this page): a start never finds the mark
    // without the card.
    DataBase::SavePoint point("first game bonus");
    DataBase::SetInt(GuideKey::FirstEnterGame, 1);
    // The first lost run leaves the player enough coins for the lobby's first level-up;
    // coins the player already holds above that are kept.
    if (!isWin && RecordCentre::CheckRecord(RecordType::Coin, 0) < FirstGameCoins) {
        // Sets the record instead of adding to it: 30 coins become 100, while 250 stay 250. The
        // run's own coins are paid on top of this by ShowPassCustomsNormal.
        RecordCentre::SetRecord(RecordType::Coin, FirstGameCoins, 0);
        Singleton<RecordCentre>::Dock().SaveToDatabase(RecordType::Coin, 0);
    }
    const std::int32_t unit = FirstMilitaryUnit(OperateBattle);
    if (unit > 0) {
        LevelSystem& levels = Singleton<LevelSystem>::Dock();
        levels.ChangeCard(unit, 1, 0);
        levels.SaveEntry(unit, 0);
    }
}

// Drops the continuation and stops a waiting or running reveal, so neither acts on a hidden page.
// Code that still needs the continuation must take it out before the page closes, as Continue and
// OnBackground do.
void UISettlement::Hide() {
    SubmitTweenCallback = nullptr;
    if (reveal_) {
        reveal_->Kill();
        reveal_.reset();
    }
    qo_Timer::Cancel(&revealHandle_);
    IBattleModel* current = Model::Battle();
    if (IBattleManager* manager = current ? current->Manager() : nullptr) manager->ShowBattle();
    WQUIPage::Hide();
}

void UISettlement::ShowPassCustoms(bool won, Action p) {
    switch (settlementType) {
    case BattleType::NormalBattle: ShowPassCustomsNormal(won, std::move(p)); break;
    case BattleType::ChallengeBattle: ShowPassCustomsChallenge(won, std::move(p)); break;
    }
}

void UISettlement::ShowPassCustomsNormal(bool won, Action p) {
    const std::int32_t tag = Tag(settlementType);
    tempCoin = RecordCentre::CheckRecord(RecordType::BattleCoin, tag);
    // Silver depends on the gates alone: a rate of 3 and 5 gates give 15.
    tempKey = SilverGetPass * FinishGate;
    // Set before the coin check, because Continue runs whatever this field holds.
    SubmitTweenCallback = p ? std::move(p) : Action(JumpToLobbyFromBattle);
    if (tempCoin <= 0) {
        // Nothing to pay: the page does not show and the run goes on at once.
        Continue();
        return;
    }
    isWin = won;
    OperateSaveObject->NeedStrength = 1;
    // The run's coins are cleared as they are paid out, so a second call finds 0 and pays nothing
    // more. CheckRecord reads a record, while GetRecord pays the given amount into it.
    RecordCentre::SetRecord(RecordType::BattleCoin, 0, tag);
    RecordCentre::GetRecord(RecordType::Coin, tempCoin, 0);
    RecordCentre::GetRecord(RecordType::Silver, tempKey, 0);
    ShowPassCustoms(tempCoin, tempKey);
    std::weak_ptr<int> alive = life_;
    // The handle lets Hide and the destructor cancel the waiting reveal, so a page hidden within
    // this frame starts no tween.
    qo_Timer::NextFrameExecute(qo_Timer::Callback([this, alive] {
                                   if (!alive.expired()) PlayReveal();
                               }, "UISettlement.Reveal"),
                               &revealHandle_);
}

void UISettlement::ShowPassCustomsChallenge(bool won, Action p) {
    const std::int32_t tag = Tag(settlementType);
    tempCoin = RecordCentre::CheckRecord(RecordType::BattleCoin, tag);
    // The battle's own gate count has priority here; the count Active took from the save is used
    // only when no challenge battle exists.
    tempKey = SilverGetPass * (OperateBattle ? OperateBattle->FinishGate() : FinishGate);
    if (tempCoin <= 0) {
        // p is not used on this path: a challenge run without coins goes straight into a new one.
        SubmitTweenCallback = NewChallengeRun;
        Continue();
        return;
    }
    isWin = won;
    OperateSaveObject->NeedStrength = 1;
    SubmitTweenCallback = p ? std::move(p) : Action(NewChallengeRun);
    // The lasting record receives the coins only if they could be taken from the run's record, so
    // the same coins are not paid twice.
    if (RecordCentre::ConsumeRecord(RecordType::BattleCoin, tempCoin, tag))
        RecordCentre::GetRecord(RecordType::Coin, tempCoin, 0);
    else
        engine::log::Info("{}: the run's coins could not be taken; only the silver is paid", Page);
    RecordCentre::GetRecord(RecordType::Silver, tempKey, 0);
    ShowPassCustoms(tempCoin, tempKey);
    std::weak_ptr<int> alive = life_;
    qo_Timer::NextFrameExecute(qo_Timer::Callback([this, alive] {
                                   if (!alive.expired()) PlayReveal();
                               }, "UISettlement.Reveal"),
                               &revealHandle_);
}

void UISettlement::ShowPassCustoms(std::int32_t coinNum, std::int32_t keyNum) {
    if (IBattleManager* manager = OperateBattle ? OperateBattle->Manager() : nullptr)
        manager->SetState(BattleManagerMode::Finish);
    engine::GameObject* maxMark = stageTF && !maxName.empty() ? Child(&stageTF->transform(), maxName) : nullptr;
    Shown(headerText.get(), isWin);
    if (titleBg) titleBg->SetSprite(SpriteDictionary::GetUISprite(isWin ? WinSprite : LoseSprite));
    SetText(titleText.get(), isWin ? WinTitle : LoseTitle);
    Shown(maxMark, isWin);
    // Only a lost run is ended here; a won one stays for its continuation. The callers have
    // already read the run's coins and gates, and nothing below uses OperateBattle.
    if (!isWin) Model::EndCurBattle(settlementType);
    LanguageVODictionary& language = Singleton<LanguageVODictionary>::Dock();
    if (stageTF) stageTF->SetText(fmt::format("{0}:{1}", language.GetLanguageByTextID(StageText), FinishGate));
    if (auto* coin = rewardCoinTextTF ? rewardCoinTextTF->GetComponent<engine::Text>() : nullptr)
        coin->SetText(PayLine(coinNum, CoinGotPerPassGate, FinishGate));
    // A row without an amount is hidden, in step with PlayReveal, which slides only rows whose
    // amount is above 0.
    Shown(Row(rewardCoinTextTF.get()), coinNum > 0);
    if (auto* key = rewardKeyTextTF ? rewardKeyTextTF->GetComponent<engine::Text>() : nullptr)
        key->SetText(PayLine(keyNum, SilverGetPass, FinishGate));
    Shown(Row(rewardKeyTextTF.get()), keyNum > 0);
    if (auto* icon = rewardKeyIconTF ? rewardKeyIconTF->GetComponent<engine::Image>() : nullptr)
        icon->SetSprite(SpriteDictionary::GetUISprite("icon_" + RecordTypes::Name(RecordType::Silver)));
}

// An amount of 15 at 3 per gate over 5 gates reads 15 (3 × 5), the bracket in its own size and
// colour. fmt::runtime moves the check of CountFormat to run time, so a malformed format throws
// instead of failing to compile.
std::string UISettlement::PayLine(std::int32_t amount, std::int32_t perGate, std::int32_t gates) {
    return std::to_string(amount) + fmt::format(fmt::runtime(CountFormat), perGate, gates);
}

void UISettlement::SetText(engine::Text* label, std::int32_t stringId) {
    if (label) label->SetText(Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(stringId));
}

// Climbs two levels, from awardPlane/Coin/Content/Text past Content to awardPlane/Coin. A label at
// another depth in the template would yield the wrong object.
engine::GameObject* UISettlement::Row(engine::GameObject* label) {
    engine::Transform* content = label ? label->transform().parent() : nullptr;
    engine::Transform* row = content ? content->parent() : nullptr;
    return row ? &row->gameObject() : nullptr;
}

void UISettlement::PlayReveal() {
    // A sequence still running is stopped first; otherwise two of them would move the same panel
    // and rows.
    if (reveal_) reveal_->Kill();
    reveal_ = engine::Sequence::Create();
    std::weak_ptr<int> alive = life_;
    if (rewardPanel) {
        auto grow = engine::Tweens::Scale(rewardPanel->transform(), 1.f, RevealTime);
        // Clicks open after the panel's 0.25 seconds, while the rows may still be sliding:
        // appended steps run one after another, so two rows end at 0.85 seconds.
        grow->OnComplete([this, alive] {
            if (!alive.expired()) SetBackgroundEnabled(true);
        });
        reveal_->Append(grow);
    } else {
        // Without a panel there is no growth to wait for, but the background must still be enabled
        // or the player could not leave the page.
        reveal_->AppendCallback([this, alive] {
            if (!alive.expired()) SetBackgroundEnabled(true);
        });
    }
    auto slide = [this](engine::GameObject* row, float x) {
        auto* rect = row ? dynamic_cast<engine::RectTransform*>(&row->transform()) : nullptr;
        if (!rect) return;
        // From its place: the row goes out of sight at once and slides back in its turn.
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
        auto tween = engine::Tweens::AnchorPosX(*rect, x, RowSlideTime);
        // With a rest position of 20 the row starts at 1020 and ends at 20.
        tween->From(x + RowSlideDistance);
        reveal_->Append(tween);
    };
    if (tempCoin > 0) slide(Row(rewardCoinTextTF.get()), coinRowX_);
    if (tempKey > 0) slide(Row(rewardKeyTextTF.get()), keyRowX_);
}

void UISettlement::SetBackgroundEnabled(bool on) {
    if (UIBaseTrigger* bg = Trigger(E_UITrigger::bg_UISettlement_)) bg->SetEnabled(on);
}

void UISettlement::OnBackground() {
    const RechargeVO* chest = nullptr;
    // The silver record already includes what this settlement paid, so the new silver counts
    // towards the chest.
    if (RecordCentre::CheckRecord(RecordType::Silver, 0) >= castValue && OperateSaveObject) {
        RechargeVODictionary::Records chests;
        Singleton<RechargeVODictionary>::Dock().GetAllWorldMallByType(chests, OperateSaveObject->MapID,
                                                                      RechargeType::StageTreasure, -1);
        if (!chests.empty()) chest = chests.front();
    }
    if (!chest) {
        if (chest) engine::log::Info("{}: UITreasure is not there; the run goes on without the chest", Page);
        Continue();
        return;
    }
    // The chest page receives the continuation as its close callback. A moved-from std::function
    // has no specified content, so the field is emptied explicitly.
    Action onClose = std::move(SubmitTweenCallback);
    SubmitTweenCallback = nullptr;
    Services::Get<IChestPage>().OpenStageTreasure(*chest, std::move(onClose));
    WQUIPage::ClosePage(this);
}

void UISettlement::Continue() {
    // Held in a local and run last: the continuation may change the flow or show this page again,
    // which sets the field anew.
    Action next = std::move(SubmitTweenCallback);
    SubmitTweenCallback = nullptr;
    WQUIPage::ClosePage(this);
    if (next) next();
}

void UISettlement::OnLanguageChanged() {
    engine::Transform* root = transform();
    const LanguageArea area = LanguageVODictionary::Area;
    // Only the Chinese areas have a Chinese variant; every other area shows the English one.
    const bool chinese = area == LanguageArea::SimpleChinese || area == LanguageArea::TraditionalChinese;
    maxName = chinese ? "max-CH" : "max-EN";
    Shown(Child(root, "awardPlane/title/heade/WIN-CH"), chinese);
    Shown(Child(root, "awardPlane/title/heade/WIN-EN"), !chinese);
    // Both marks depend on isWin, so a language change swaps the visible mark after a win and
    // shows none after a loss.
    Shown(Child(root, "awardPlane/Stage/max-CH"), chinese && isWin);
    Shown(Child(root, "awardPlane/Stage/max-EN"), !chinese && isWin);
}

} // namespace KV
