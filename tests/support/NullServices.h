#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/IBattleModels.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/IChestPage.h"
#include "contracts/IDeployHeroSheet.h"
#include "contracts/IFlowJumps.h"
#include "contracts/IHeroUnlockAnnouncement.h"
#include "contracts/ILevelEntries.h"
#include "contracts/ILocalNotifications.h"
#include "contracts/IProgressionTables.h"
#include "contracts/IRunNodePages.h"
#include "contracts/IUiCamera.h"
#include "contracts/IUnitFactory.h"
#include "contracts/IUnitProgression.h"
#include "contracts/IUnitSheets.h"
#include "contracts/IWealthBar.h"

namespace testing_support {

// The unit sheets of a test without the unit screens: nothing opens; each call is
// recorded by its name with the unit id (the record's id for the hero panel, the
// monster's for its sheet, 0 without a unit).
class NullUnitSheets final : public KV::IUnitSheets {
public:
    struct Call {
        std::string name;
        std::int32_t unitId = 0;
        bool flag = false;
        Action confirm;
        Action cancel;
    };

    void OnShowUnitProperty(KV::IUnit* unit, const std::string& title, bool beSell, Action confirm,
                            Action cancel) override;
    void OnShowMonsterProperty(std::int32_t monsterId, const std::string& title, Action confirm,
                               Action cancel) override;
    void OnShowComponentProperty(KV::IUnitComponent* component, bool sell, Action confirm, Action cancel) override;
    void OnMountComp(KV::IUnit* unit, KV::IUnitComponent* component, const std::string& title, bool showConfirm,
                     Action confirm, Action cancel) override;
    void OnReplaceComp(KV::IUnit* unit, KV::IUnitComponent* component, const std::string& title, bool showConfirm,
                       Action confirm, Action cancel) override;
    bool OnStrengthenUnit(KV::IUnit* unit, Action confirm, Action cancel) override;
    void SetShowHeroFit(const KV::UnitVO& hero) override;
    // Recorded as "ShowUnitSheet" (the unit also in `sheetUnits`) and "ShowComponentSheet"
    // (the component id as the unit id).
    void ShowUnitSheet(KV::IUnit* unit) override;
    void ShowComponentSheet(std::int32_t componentId) override;

    // The names of the calls in order.
    std::vector<std::string> Names() const;

    std::vector<Call> calls;
    std::vector<KV::IUnit*> sheetUnits;
};

// The chest page of a test without the reward screens: nothing opens; the opened
// records, the last close callback and the light changes are recorded.
class NullChestPage final : public KV::IChestPage {
public:
    void OpenTreasure(const KV::RechargeVO& record) override;
    void OpenStageTreasure(const KV::RechargeVO& chest, Action onClose) override;
    void ShowChestLight(bool show) override;

    std::vector<std::int32_t> opened;
    std::vector<std::int32_t> stageChests;
    Action lastOnClose;
    std::vector<bool> lights;
};

// The lobby's top pages in a test without them: no bar, no popup, no cell, no fly
// effect (and so no grant through it). Each call is recorded by its name with the
// record types it named.
class NullWealthBar final : public KV::IWealthBar {
public:
    struct Call {
        std::string name;
        Types types;
        Tags tags;
        std::int32_t value = 0;
        bool flag = false;
        engine::Transform* from = nullptr;
    };

    void ShowWealthBar(const Types& types, bool isBGOn, engine::TextAnchor anchor, const Tags& tags) override;
    void ShowWealthBarCount(const Types& types, std::int32_t count, bool isBGOn, engine::TextAnchor anchor,
                            const Tags& tags) override;
    void CloseWealthBar() override;
    void HideWealthBar() override;
    engine::Transform* WealthCell(KV::RecordType type, std::int32_t tag) override;
    void OpenShortcut(KV::RecordType type, bool showTip) override;
    void FlyEffect(KV::RecordType type, std::int32_t value, engine::Transform* from) override;

    // The names of the calls in order; the number of calls of one name.
    std::vector<std::string> Names() const;
    int Count(const std::string& name) const;

    std::vector<Call> calls;
};

// The deploy page's hero sheet in a test without the unit screens: the sheet stays as
// it is; the heroes it was asked to show are recorded.
class NullDeployHeroSheet final : public KV::IDeployHeroSheet {
public:
    void FillHeroSheet(engine::GameObject& sheet, const KV::UnitVO& hero) override;

    std::vector<std::int32_t> filled;
};

// The level system's answers in a test without it: no unit has an entry or rejects a
// component, unless the test gives the answers.
class NullLevelEntries final : public KV::ILevelEntries {
public:
    bool HasLevelEntry(std::int32_t unitId, std::int32_t type) override;
    std::optional<std::vector<std::int32_t>> RejectionComponents(std::int32_t unitId) override;

    std::function<bool(std::int32_t unitId, std::int32_t type)> hasEntry;
    std::function<std::optional<std::vector<std::int32_t>>(std::int32_t unitId)> rejections;
};

// The unit factories in a test without the battle's units: nothing is built, unless the
// test builds its own doubles; handing back is recorded by the test's hooks only.
class NullUnitFactory final : public KV::IUnitFactory {
public:
    KV::IUnit* BuildUnit(const KV::UnitVO& vo) override;
    void RecycleUnit(KV::IUnit* unit) override;
    KV::IUnitComponent* BuildComponent(const KV::ComponentVO& vo) override;
    void RecycleComponent(KV::IUnitComponent* component) override;

    std::function<KV::IUnit*(const KV::UnitVO&)> buildUnit;
    std::function<void(KV::IUnit*)> recycleUnit;
    std::function<KV::IUnitComponent*(const KV::ComponentVO&)> buildComponent;
    std::function<void(KV::IUnitComponent*)> recycleComponent;
};

// The battle models in a test without the battle: none, unless the test makes its own;
// the map resets are counted.
class NullBattleModels final : public KV::IBattleModels {
public:
    std::unique_ptr<KV::IBattleModel> MakeBattle(KV::BattleType type) override;
    void ResetBattleMap() override { ++mapResets; }

    std::function<std::unique_ptr<KV::IBattleModel>(KV::BattleType)> make;
    int mapResets = 0;
};

// The UI root's camera in a test without the root: the test's camera, or none.
class NullUiCamera final : public KV::IUiCamera {
public:
    engine::Camera* UICamera() override { return camera; }

    engine::Camera* camera = nullptr;
};

// The device's notifications in a test without a device: nothing is scheduled; the
// calls are recorded (id and delay; a cancel has delay -1).
class NullLocalNotifications final : public KV::ILocalNotifications {
public:
    void SetLocalNotification(std::int32_t id, const std::string&, const std::string&, std::int32_t delay) override {
        calls.push_back({id, delay});
    }
    void CancelLocalNotification(std::int32_t id) override { calls.push_back({id, -1}); }

    std::vector<std::pair<std::int32_t, std::int32_t>> calls;
};

// The run's node pages in a test without the battle, shop and reward pages: nothing
// opens; each call is recorded by what it asked ("assign 4", "fail 2", "shop",
// "reward", "reward rebuilt"), and the last offer is kept.
class NullRunNodePages final : public KV::IRunNodePages {
public:
    void OnAssign(std::int32_t mode) override { opened.push_back("assign " + std::to_string(mode)); }
    void OnFail(std::int32_t cause) override { opened.push_back("fail " + std::to_string(cause)); }
    void ShowShop() override { opened.push_back("shop"); }
    void ShowReward(const RewardOffer& offer) override {
        opened.push_back(offer.rebuild ? "reward rebuilt" : "reward");
        lastOffer = offer;
    }

    std::vector<std::string> opened;
    RewardOffer lastOffer;
};

// The hero unlock announcement in a test without the reward screens: nothing shows;
// each announcement's unit ids are recorded.
class NullHeroUnlockAnnouncement final : public KV::IHeroUnlockAnnouncement {
public:
    void ShowUnlockHero(const std::vector<std::int32_t>& unitIds) override { announced.push_back(unitIds); }

    std::vector<std::vector<std::int32_t>> announced;
};

// The progression the tables reach, in a test without the level system and the gifts:
// the starts are counted (and the test's hook runs on the level system's), and the
// level entries are the test's list (none by default).
class NullProgressionTables final : public KV::IProgressionTables {
public:
    void ActivateLevelSystem() override {
        ++levelSystemStarts;
        if (onLevelSystemStart) onLevelSystemStart();
    }
    void ActivateGift() override { ++giftStarts; }
    std::vector<KV::LevelEntryInfo> GetLevelUpList(std::int32_t type) override {
        return levelUpList ? levelUpList(type) : std::vector<KV::LevelEntryInfo>{};
    }

    int levelSystemStarts = 0;
    int giftStarts = 0;
    std::function<void()> onLevelSystemStart;
    std::function<std::vector<KV::LevelEntryInfo>(std::int32_t type)> levelUpList;
};

// The player's progression in a test without the level and equipment systems: records
// and units stay as they are, and no unit has a level.
class NullUnitProgression final : public KV::IUnitProgression {
public:
    void EditUnitVO(KV::UnitVO&) const override {}
    void EditBulletVO(std::int32_t, KV::BulletVO&) const override {}
    void EditSkillVO(std::int32_t, KV::SkillVO&) const override {}
    void EditBuffVO(std::int32_t, KV::BuffVO&) const override {}
    void EditBuffTriggerVO(std::int32_t, KV::BuffTriggerVO&) const override {}
    void EditUnitSkillVO(std::int32_t, KV::UnitSkillVO&) const override {}
    void GrantBonuses(KV::ICombatUnit&) const override {}
    std::int32_t UnitLevel(std::int32_t) const override { return 0; }
};

// The flows of a test without the game's flows: each jump is recorded by its state.
class NullFlowJumps final : public KV::IFlowJumps {
public:
    void JumpTo(KV::GameState state) override { jumps.push_back(state); }
    // How many jumps went to `state`.
    int JumpsTo(KV::GameState state) const;

    std::vector<KV::GameState> jumps;
};

// Fills every slot of the services object with a fresh null object. FrameworkTest does
// this in its set-up, so a page test reaches the pages above it as nothing happening.
// The battle's presentation is the one TestPresentation makes.
void InstallNullServices();

// What makes the battle's presentation InstallNullServices installs: a
// NullBattlePresentation, unless a program whose units show their views as in the game
// set it to make the game's own (tests/support/views).
using PresentationMaker = std::unique_ptr<KV::IBattlePresentation> (*)();
extern PresentationMaker TestPresentation;

// The null object in its slot (installed by InstallNullServices), or none when the
// slot holds another service.
NullUnitSheets* InstalledNullUnitSheets();
NullChestPage* InstalledNullChestPage();
NullWealthBar* InstalledNullWealthBar();

// The null object in its slot, for a test to give its answers; a slot holding another
// service gets a fresh null object first.
NullLevelEntries& TestLevelEntries();
NullUnitFactory& TestUnitFactory();
NullBattleModels& TestBattleModels();
NullUiCamera& TestUiCamera();
NullRunNodePages& TestRunNodePages();
NullHeroUnlockAnnouncement& TestHeroUnlockAnnouncement();
NullProgressionTables& TestProgressionTables();
NullFlowJumps& TestFlowJumps();

} // namespace testing_support
