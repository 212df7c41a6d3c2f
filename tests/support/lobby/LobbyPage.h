#pragma once
#include <string>

#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/SaveObject.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "engine/scene/Transform.h"
#include "support/lobby/LobbyScreenTest.h"
#include "uikit/WidgetRegistration.h"
#include "uikit/page/WQUIPage.h"
#include "ui/lobby/shell/LobbyShellRegistration.h"
#include "ui/lobby/shell/UILobby.h"

namespace testing_support {

// The lobby page of the packaged template over the packaged tables, with the volumes
// kept in the store as in the game. Set the saves up, then Open() it.
class LobbyPageTest : public LobbyScreenTest {
protected:
    void SetUp() override {
        LobbyScreenTest::SetUp();
        KV::RegisterUiWidgetComponents();
        KV::RegisterLobbyShellPages();
        KV::Singleton<KV::LevelUpVODictionary>::Dock();
        Frames(3);
        KV::AudioSystem::SetVolumeStore(
            {[](const std::string& key, float fallback) { return KV::DataBase::GetFloat(key, fallback); },
             [](const std::string& key, float value) { KV::DataBase::SetFloat(key, value); }});
    }
    void TearDown() override {
        KV::AudioSystem::ResetStores();
        LobbyScreenTest::TearDown();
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
    void Advance(std::int64_t seconds) { Away(seconds); }

    KV::UILobby* lobby = nullptr;
};

} // namespace testing_support
