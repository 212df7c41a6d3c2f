#pragma once
#include <filesystem>
#include <string>

#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/SaveObject.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "progression/lobby/LobbyFixture.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/WidgetRegistration.h"
#include "ui/framework/page/WQUIPage.h"
#include "ui/framework/root/WQUIRoot.h"
#include "ui/lobby/shell/LobbyShellRegistration.h"
#include "ui/lobby/shell/UILobby.h"

namespace testing_support {

// The lobby page of the packaged template over an open store with a manual calendar
// clock, on a portrait screen of 750 x 1334. Set the saves up, then Open() it.
class LobbyPageTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        std::filesystem::copy_file(SourceDir() / "content/Config/Language.json", Packaged() / "Config/Language.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // A farm offer for every world, so the farm button has its rates.
        std::string offers;
        for (int world = 1; world <= 5; ++world)
            offers += (world > 1 ? ", " : "") + std::string(R"({"ID": )") + std::to_string(world) +
                      R"(, "RechargeID": 200, "Type": 200, "World": )" + std::to_string(world) +
                      R"(, "Price": [100, 3], "Amount": [1, 2, 1, 2]})";
        Table("Recharge.json", offers);
        LoadTables<KV::RechargeVODictionary>();
        // The volumes live in the store's float key/value table, as in the game.
        KV::AudioSystem::SetVolumeStore(
            {[](const std::string& key, float fallback) { return KV::DataBase::GetFloat(key, fallback); },
             [](const std::string& key, float value) { KV::DataBase::SetFloat(key, value); }});
        KV::ResetUiFrameworkState();
        engine::RegisterUiComponents();
        engine::RegisterRenderComponents();
        KV::RegisterUiFrameworkComponents();
        KV::RegisterUiWidgetComponents();
        KV::RegisterUiFrameworkPages();
        KV::RegisterLobbyShellPages();
        engine::Screen::SetSize(750, 1334);
        engine::UiSystem::Instance().SetScreenSize({750.f, 1334.f});
        engine::Resources::SetRoot(SourceDir() / "content/Resources");
        KV::WQUIRoot::Instance();
    }
    void TearDown() override {
        KV::ResetUiFrameworkState();
        engine::Screen::Reset();
        KV::AudioSystem::ResetStores();
        LobbyTest::TearDown();
    }
    // Shows the lobby and runs the frame that measures the tabs.
    KV::UILobby& Open() {
        lobby = KV::WQUIPage::ShowPage<KV::UILobby>();
        EXPECT_NE(lobby, nullptr);
        Frames(2);
        return *lobby;
    }
    static KV::SaveObject& Normal() { return KV::Model::NormalSave(); }
    // The object at `path` under the page's root (fails the test when missing).
    engine::Transform& At(const std::string& path) const {
        engine::Transform* t = lobby->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }
    bool Shown(const std::string& path) const { return At(path).gameObject().activeSelf(); }

    KV::UILobby* lobby = nullptr;
};

} // namespace testing_support
