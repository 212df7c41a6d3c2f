#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/ScreenTapper.h"
#include "battle/core/controller/BattleControllerNew.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/creatures/Hero.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/SaveObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#if BASTION_HAS_SDL
#include "engine/render/RenderPipeline.h"
#include "engine/sdl/WorldView.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"
#endif
#include "support/app/TestStage.h"
#include "tutorial/Guidance.h"
#include "tutorial/GuideCode.h"
#include "tutorial/GuideKey.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/UIGuide.h"
#include "ui/battle/call/UIBattleSetter_Call.h"
#include "ui/battle/hud/UIBattleSetter.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/root/WQUIRoot.h"

namespace {

using KV::GuideCode;
using KV::GuideKey;
using KV::GuideSystem;

// The battle's guides of a first play as a person meets them on the shipped pages: the
// automatic player brings the game to the battle where a guide opens, then the test's
// own finger takes over through the input service and follows the guide, tapping where
// its hand points (or inside its mask's hole where it shows no hand).
class BattleGuidesTest : public testing_support::PlayedBootTest {
protected:
    using Settings = testing_support::TestStage::Settings;

    // Starts the game on the test stage of these settings (made on the first call).
    void BootStage(const Settings& settings) {
        if (!stage) stage.emplace(content.Path() / "content", settings);
        app::AppOptions options;
        options.headless = true;
        options.seed = 1;
        options.dataDir = data.Path().string();
        options.contentDir = stage->ContentDir().string();
        // The pictures of the guides can be looked at in Chinese too.
        if (const char* language = std::getenv("BASTION_SCREENSHOT_LANGUAGE"); language && std::string(language) == "CN")
            options.language = "CN";
        app::PrepareProcess(options);
        app::StartGame();
        player = std::make_unique<KV::AutoPlayer>([](const std::string&) {});
    }
    // The automatic player plays on until `until` holds after a frame (before its own
    // next step, so it makes no move on what the test is to do), at most `seconds`.
    bool PlayUntil(float seconds, const std::function<bool()>& until) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f) && !player->Done(); ++i) {
            Frames(1);
            if (until()) return true;
            player->Step();
        }
        return until();
    }
    // The test's finger from here on, once the automatic player's last gesture is over
    // (a drag or a tap under way lifts its finger first, as a hand leaves the screen
    // before another takes over).
    void TakeOver() {
        for (int i = 0; i < 120 && !engine::Input::touches().empty(); ++i) Frames(1);
        ASSERT_TRUE(engine::Input::touches().empty()) << "the automatic player's finger stays on the screen";
        player.reset();
        engine::Input::SetBackend(feed);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

    static KV::UIGuide* Overlay() {
        KV::UIGuide* guide = KV::WQUIPage::GetPage<KV::UIGuide>();
        return guide && guide->isActivated ? guide : nullptr;
    }
    static bool Shown(const engine::Transform* t) { return t && t->gameObject().activeInHierarchy(); }
    static std::string Debug() {
        std::string out = "MapID " + std::to_string(KV::Model::SaveObject().MapID) + " MaxMap " +
                          std::to_string(KV::Model::SaveObject().MaxMap) + " deliver " +
                          std::to_string(KV::DataBase::GetInt(GuideKey::FirstDeliverSkill, 0));
        if (KV::Model::Battle()) out += " gate " + std::to_string(KV::Model::Battle()->ToPlayGate());
        if (Manager()) out += " fight " + std::to_string(Manager()->IsStartFight()) + " hero " + std::to_string(Manager()->HeroInstanceID());
        for (const auto& [name, page] : KV::WQUIPage::allPages())
            if (page && page->isActivated) out += " " + name;
        return out;
    }
    static KV::UIBattleSetter* Hud() { return KV::WQUIPage::GetPage<KV::UIBattleSetter>(); }

    // The screen point the overlay's hand touches once it shows with no blocking layer
    // over it (waiting up to ten seconds).
    bool HandPoint(engine::Vector2& point) {
        for (int i = 0; i < 200; ++i) {
            KV::UIGuide* guide = Overlay();
            if (guide && Shown(guide->ClickHandleTF.get()) && !Shown(guide->mark.get()))
                return KV::ScreenTapper::PivotPoint(guide->ClickHandleTF->gameObject(), point);
            Seconds(0.05f);
        }
        return false;
    }
    // The rectangle mask of the UI root while it shows, and the centre of its hole.
    static KV::Guidance* Mask() {
        KV::WQUIRoot* root = KV::WQUIRoot::Instance();
        engine::GameObject* panel = root ? root->rectGuidance.get() : nullptr;
        return panel && panel->activeInHierarchy() ? panel->GetComponent<KV::Guidance>() : nullptr;
    }
    bool HolePoint(engine::Vector2& point) {
        for (int i = 0; i < 200; ++i) {
            KV::Guidance* mask = Mask();
            engine::Image* target = mask ? mask->target.get() : nullptr;
            if (target && target->gameObject().activeInHierarchy() && !(Overlay() && Shown(Overlay()->mark.get())))
                return KV::ScreenTapper::Centre(target->gameObject(), point);
            Seconds(0.05f);
        }
        return false;
    }
    // The control a finger at the point touches first.
    static std::string TopmostAt(engine::Vector2 point) {
        const auto hits = engine::EventSystem::Instance().RaycastAll(point);
        return hits.empty() || !hits.front().gameObject ? std::string("nothing") : hits.front().name();
    }
    std::string TapAt(engine::Vector2 point) {
        const std::string top = TopmostAt(point);
        feed->Tap(engine::Time::unscaledTime(), point, 0.05f);
        Seconds(0.3f);
        return top;
    }
    std::string FollowHand() {
        engine::Vector2 point;
        if (!HandPoint(point)) return "no hand";
        return TapAt(point);
    }
    std::string TapHole() {
        engine::Vector2 point;
        if (!HolePoint(point)) return "no hole";
        return TapAt(point);
    }
    // A picture of the whole screen, kept where BASTION_SCREENSHOT_DIR names.
    void Shot(const std::string& name) {
#if BASTION_HAS_SDL
        // The passes a presented frame of the game is drawn with: the world, then the UI.
        auto& pipeline = engine::RenderPipeline::Instance();
        pipeline.Reset();
        pipeline.AddPass(engine::RenderPipeline::WorldOrder, [](engine::IPainter& p) { engine::WorldView::Draw(p); });
        engine::UIRenderer::AddToPipeline();
        if (SDL_Surface* shot = testing_support::ShotScreen(shots.Path(), name, engine::Screen::Width(),
                                                            engine::Screen::Height()))
            SDL_FreeSurface(shot);
        pipeline.Reset();
#else
        (void)name;
#endif
    }
    // The screen centre of a control of the HUD.
    static engine::Vector2 CentreOf(const engine::GameObject* go) {
        engine::Vector2 point{-1.f, -1.f};
        if (go) KV::ScreenTapper::Centre(*go, point);
        return point;
    }

    testing_support::TempDir content;
    testing_support::TempDir shots;
    std::optional<testing_support::TestStage> stage;
    std::shared_ptr<engine::ScriptedInput> feed = std::make_shared<engine::ScriptedInput>();
};

// World 1, gate 2: the summon guide points at the call button, frames the call page's
// first offer and then its close; closing the page brings the merge tip, whose arrow
// points at the bench; dragging the called troop onto its like on the field merges them
// and the result tip goes with a tap. The start then lets the fight begin.
TEST_F(BattleGuidesTest, APersonFinishesTheSummonAndMergeGuidesOfTheSecondBattle) {
    Settings settings;
    settings.worldStages = 2;
    BootStage(settings);
    ASSERT_TRUE(PlayUntil(400.f, [] { return GuideSystem::Running() == GuideCode::SummonBeginGuide; }))
        << "the summon guide never opened";
    TakeOver();
    KV::UIBattleSetter* hud = Hud();
    ASSERT_NE(hud, nullptr);
    KV::IBattleController* controller = KV::Model::Battle()->Controller();
    ASSERT_NE(controller, nullptr);
    const std::int32_t stars = controller->CheckTempBattleStar();

    // The mask holds every other control: the pause is covered, and so is the start
    // once the placements are used.
    EXPECT_EQ(TopmostAt(CentreOf(hud->Fight().PauseButton.get())), "RectGuidance_Panel");
    if (hud->Deploy().FightButton && hud->Deploy().FightButton->activeInHierarchy()) {
        EXPECT_EQ(TopmostAt(CentreOf(hud->Deploy().FightButton.get())), "RectGuidance_Panel");
    }
    // Once the mask has closed in on the call button (its hole shrinks on for a few
    // seconds more), the picture of the guide.
    engine::Vector2 handAt;
    ASSERT_TRUE(HandPoint(handAt));
    Seconds(4.f);
    Shot("summon-guide.png");
    EXPECT_EQ(TapAt(handAt), hud->Deploy().CallTroopGO->name());
    EXPECT_NE(GuideSystem::Running(), GuideCode::SummonBeginGuide) << "the tap on the call button did not end the step: " << Debug();
    // The call page opens and its guide frames the first offer.
    for (int i = 0; i < 120 && GuideSystem::Running() != GuideCode::SummonGuide; ++i) Frames(1);
    ASSERT_EQ(GuideSystem::Running(), GuideCode::SummonGuide) << Debug();
    EXPECT_EQ(KV::DataBase::GetInt(GuideKey::FirstSummon, 0), 2);
    auto* callPage = KV::WQUIPage::GetPage<KV::UIBattleSetter_Call>();
    ASSERT_TRUE(callPage && !callPage->itemOrder.empty() && callPage->itemOrder.front());
    engine::Transform* button = callPage->itemOrder.front()->transform().Find("CallButton");
    ASSERT_NE(button, nullptr);
    // The offer's call button lies inside the hole: a finger there calls its troop.
    engine::Vector2 hole;
    ASSERT_TRUE(HolePoint(hole));
    const engine::Vector2 callAt = CentreOf(&button->gameObject());
    auto* holeRect = Mask()->target->rectTransform();
    ASSERT_NE(holeRect, nullptr);
    EXPECT_TRUE(holeRect->ContainsScreenPoint(callAt)) << callAt.x << ", " << callAt.y;
    EXPECT_EQ(TapAt(callAt), "CallButton");
    EXPECT_EQ(controller->CheckTempBattleStar(), stars - KV::Define::Setting::DefaultCallTroopCost);
    ASSERT_TRUE(controller->HasUnitsCached()) << "the called troop waits on the bench";
    EXPECT_EQ(TapHole(), "Close");
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    const auto call = KV::WQUIPage::allPages().find(KV::UIBattleSetter::CallPage);
    EXPECT_TRUE(call == KV::WQUIPage::allPages().end() || !call->second || !call->second->isActivated);

    // The merge tip: its arrow stands over the bench.
    KV::UIGuide* guide = Overlay();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isShowSynthesis);
    EXPECT_TRUE(Shown(guide->arrowTF.get()));
    auto* placed = dynamic_cast<KV::BattleControllerNew*>(controller);
    ASSERT_NE(placed, nullptr);
    engine::GameObject* benchStage = nullptr;
    KV::IBattleController::CachedEntry benchEntry;
    for (auto& [place, entry] : *controller->DeployCachedDataDic())
        if (place && entry && entry->Key >= 1) {
            benchStage = place;
            benchEntry = entry;
            break;
        }
    ASSERT_NE(benchStage, nullptr);
    const std::int32_t troop = benchEntry->Key;
    // Its like: a troop of the same unit at the same star level on the field.
    const std::int32_t star = KV::BattleControllerNew::TranslateSaveToLevel(benchEntry->Value);
    std::optional<KV::IBattleManager::Cell> like;
    for (const auto& [handle, set] : placed->SetTroopsHistory())
        if (set.UnitId == troop && !set.Units.empty() && set.Units.front() && set.Units.front()->StarLevel == star)
            like = set.Cell;
    ASSERT_TRUE(like) << "a like troop of " << troop << " stands on the field";
    // The bench slides in below the field; the finger goes down once it rests.
    glm::vec3 rest = benchStage->transform().position();
    for (int still = 0, i = 0; still < 20 && i < 600; ++i) {
        Frames(1);
        const glm::vec3 now = benchStage->transform().position();
        still = glm::length(now - rest) < 1e-4f ? still + 1 : 0;
        rest = now;
    }
    KV::IBattleManager* manager = Manager();
    engine::Vector2 from, to;
    ASSERT_TRUE(KV::ScreenTapper::WorldPoint(benchStage->transform().position(), from));
    ASSERT_TRUE(KV::ScreenTapper::WorldPoint(
        manager->LocationPosition(like->x, like->y) + glm::vec3(0.25f, 0.f, 0.35f), to));
    ASSERT_TRUE(KV::ScreenTapper::OnOpenScreen(from)) << "the bench lies open to a finger";
    feed->Drag(engine::Time::unscaledTime(), from, to, 0.5f, 10);
    Seconds(1.f);
    EXPECT_EQ(KV::DataBase::GetInt(GuideKey::FirstFusionUnit, 0), 1);
    guide = Overlay();
    ASSERT_NE(guide, nullptr) << "the merge result tip shows";
    EXPECT_TRUE(Shown(guide->synthesisResultTF.get()));
    EXPECT_FALSE(Shown(guide->arrowTF.get()));
    EXPECT_EQ(TapAt(CentreOf(&guide->mark->gameObject())), "mark");
    EXPECT_EQ(Overlay(), nullptr) << "the tap on the result tip closes the overlay";

    // Nothing covers the page any more: the automatic player starts the fight through it.
    EXPECT_NE(TopmostAt(CentreOf(hud->Fight().PauseButton.get())), "RectGuidance_Panel");
    player = std::make_unique<KV::AutoPlayer>([](const std::string&) {});
    EXPECT_TRUE(PlayUntil(120.f, [] { return Manager() && Manager()->IsStartFight(); }));
    EXPECT_EQ(Mask(), nullptr);
}

// World 2, gate 1, with the hero that holds its skill in the line-up the game wrote to
// the save at its first start: the first world is played to its end, and from the lobby
// the player goes on to world 2's first battle, where the hero walks with the troops
// on the enemy. At the hero's first attack the guide frames the hero's skill button;
// the mask covers the whole screen, with the pause and speed buttons under it, until
// the tap where its hand points casts the skill and takes the mask away.
TEST_F(BattleGuidesTest, TheDeliverSkillGuideFramesTheHerosSkillAndTheTapThereEndsIt) {
    KV::Define::Setting::DefaultDeployMilitary.push_back(110);
    Settings settings;
    settings.worldStages = 1;
    BootStage(settings);
    ASSERT_TRUE(PlayUntil(300.f, [this] { return player->WorldCompleted(); })) << "world 1 was not completed";
    // Back in the lobby, now of world 2: a player goes on from there (the first one
    // lets go of the game's hooks before the next takes them).
    player.reset();
    player = std::make_unique<KV::AutoPlayer>([](const std::string&) {});
    // The test's finger takes over once the fight of world 2 is under way with the hero
    // on the field (the automatic player would cast the skill itself once the hero
    // fights); the fight goes on by itself until the hero's first attack opens the guide.
    auto heroOnField = [] {
        return KV::Model::SaveObject().MapID == 2 && Manager() && Manager()->IsStartFight() &&
               Manager()->GetActiveUnitByUniqueID(Manager()->HeroInstanceID());
    };
    ASSERT_TRUE(PlayUntil(400.f, heroOnField)) << "world 2's first fight never began with the hero: " << Debug();
    TakeOver();
    for (int i = 0; i < 60 * 60 && !Overlay(); ++i) Frames(1);
    ASSERT_NE(Overlay(), nullptr) << "the deliver-skill guide never opened: " << Debug();
    EXPECT_EQ(KV::DataBase::GetInt(GuideKey::FirstDeliverSkill, 0), 1);
    EXPECT_EQ(KV::Model::SaveObject().MapID, 2);
    EXPECT_EQ(KV::Model::Battle()->ToPlayGate(), 1);
    KV::UIBattleSetter* hud = Hud();
    ASSERT_NE(hud, nullptr);
    auto* hero = dynamic_cast<KV::Hero*>(Manager()->GetActiveUnitByUniqueID(Manager()->HeroInstanceID()));
    ASSERT_NE(hero, nullptr);
    ASSERT_FALSE(hero->SpecialSkillList().empty());
    // Once the mask has closed in on the skill button: the pause button and the
    // screen's far corners lie under it.
    engine::Vector2 point;
    ASSERT_TRUE(HandPoint(point)) << Debug();
    Seconds(4.f);
    EXPECT_EQ(TopmostAt(CentreOf(hud->Fight().PauseButton.get())), "RectGuidance_Panel");
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    for (const engine::Vector2 edge : {engine::Vector2(w - 2.f, 2.f), engine::Vector2(w * 0.5f, 2.f),
                                       engine::Vector2(w - 2.f, h * 0.5f), engine::Vector2(2.f, h - 2.f)})
        EXPECT_EQ(TopmostAt(edge), "RectGuidance_Panel") << edge.x << ", " << edge.y;
    Shot("deliver-skill-guide.png");

    EXPECT_EQ(TapAt(point), "skillIcon");
    EXPECT_EQ(Overlay(), nullptr) << "the cast takes the guide away";
    EXPECT_EQ(Mask(), nullptr);
    EXPECT_NE(TopmostAt(CentreOf(hud->Fight().PauseButton.get())), "RectGuidance_Panel");
}

} // namespace
