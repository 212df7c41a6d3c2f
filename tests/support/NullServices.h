#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "contracts/IChestPage.h"
#include "contracts/IDeployHeroSheet.h"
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

// Fills every slot of the services object with a fresh null object. FrameworkTest does
// this in its set-up, so a page test reaches the pages above it as nothing happening.
void InstallNullServices();

// The null object in its slot (installed by InstallNullServices), or none when the
// slot holds another service.
NullUnitSheets* InstalledNullUnitSheets();
NullChestPage* InstalledNullChestPage();
NullWealthBar* InstalledNullWealthBar();

} // namespace testing_support
