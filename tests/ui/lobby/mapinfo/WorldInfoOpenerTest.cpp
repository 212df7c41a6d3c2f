#include <gtest/gtest.h>

#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "ui/lobby/mapinfo/UIMapStateInfo.h"
#include "ui/lobby/world/WorldPageTest.h"

namespace {

using testing_support::WorldPageTest;

constexpr const char* Strip = "World/World/SelectWorld_World_UILobby/Viewport/Content";

// A world card's info button opens the popup for its world.
TEST_F(WorldPageTest, AWorldCardsInfoButtonOpensTheWorldStatePopupForItsWorld) {
    KV::Singleton<KV::MagicVODictionary>::Dock();
    KV::Singleton<KV::ComponentVODictionary>::Dock();
    Open();
    engine::Transform* strip = Part(Strip);
    ASSERT_TRUE(strip && strip->childCount() > 2);
    // Card i is child i + 1 of the strip; the second card is world 2's.
    engine::Transform* info = strip->GetChild(2)->Find("Map/Face/Info");
    ASSERT_NE(info, nullptr);
    engine::GameObject* go = &info->gameObject();
    KV::UIBaseTrigger::Get(go)->onClick.Invoke(go);
    ASSERT_TRUE(KV::WQUIPage::GetPageStatus<KV::UIMapStateInfo>());
    const KV::WorldVO& world = KV::Singleton<KV::WorldVODictionary>::Dock().GetWorldInfoById(2);
    EXPECT_EQ(KV::WQUIPage::GetPage<KV::UIMapStateInfo>()->infoUIGos.size(), world.Magics.size() + world.Comps.size());
}

} // namespace
