#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "engine/core/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ui/SingleClick.h"
#include "support/ui/WidgetProbe.h"
#include "tests/ui/battle/hud/HudButtonsTest.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/units/UnitPagesRegistration.h"
#include "ui/units/fit/UIFit.h"
#include "ui/units/UnitSheets.h"
#include "contracts/Services.h"

namespace fit_test {

// The unit detail popup over the battle HUD's deployment with the real input
// controller (HudButtonsTest), the unit screens registered as at start-up, and a wall
// clock moved by hand for the click relays.
class FitTest : public hud_test::HudButtonsTest {
protected:
    void SetUp() override {
        HudButtonsTest::SetUp();
        engine::WallClock::Set(wall_);
        KV::RegisterUnitPages();
        KV::Services::Install<KV::IUnitSheets>(std::make_unique<KV::UnitSheets>());
    }
    void TearDown() override {
        KV::WQUIPage::ClosePage<KV::UIFit>();
        engine::WallClock::Set(nullptr);
        HudButtonsTest::TearDown();
    }

    static KV::UIFit* Fit() { return KV::WQUIPage::GetPage<KV::UIFit>(); }
    static bool FitOpen() {
        KV::UIFit* fit = Fit();
        return fit && fit->isActive();
    }
    // A part of the popup by its path; none (and no failure) while the popup is not
    // built, so that a test can see it is not there yet.
    static engine::GameObject* At(const std::string& path) {
        KV::UIFit* fit = Fit();
        engine::Transform* t = fit && fit->transform() ? fit->transform()->Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    static bool ShownAt(const std::string& path) {
        engine::GameObject* go = At(path);
        return go && go->activeSelf();
    }
    static std::string TextAt(const std::string& path) { return testing_support::TextOf(At(path)); }
    static std::string SpriteAt(const std::string& path) { return testing_support::SpriteOf(At(path)); }
    static std::string RowPath(const char* row, const char* part) {
        return std::string("Fit/Panel/FitContentPanel/Property/Content/") + row + "/Content/Detail/" + part;
    }
    // The rows shown, in template order.
    static std::vector<std::string> ShownRows() {
        std::vector<std::string> rows;
        for (const char* name : KV::UIFit::RowNames)
            if (ShownAt(std::string("Fit/Panel/FitContentPanel/Property/Content/") + name)) rows.push_back(name);
        return rows;
    }
    // A single click on the object's relay, a second after the last one.
    void ClickOn(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        wall_->AdvanceSeconds(1.0);
        testing_support::SingleClick(*KV::UIBaseTrigger::Get(go));
    }
    void ClickAt(const std::string& path) { ClickOn(At(path)); }
    // A player's unit of the record, outside the field.
    static KV::AUnit* Preview(std::int32_t id) {
        KV::UnitVO vo = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(id);
        vo.CombaterIdentity = static_cast<std::int32_t>(KV::Combater::Player);
        return KV::UnitFactory::BuildUnit(vo);
    }

    std::shared_ptr<engine::ManualWallClock> wall_ = std::make_shared<engine::ManualWallClock>(1'700'000'000'000);
};

} // namespace fit_test
