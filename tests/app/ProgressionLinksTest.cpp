#include <gtest/gtest.h>

#include "BootFixture.h"
#include "contracts/UnitProgression.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/framework/TableLinks.h"
#include "progression/levels/LevelSystem.h"

namespace {

using testing_support::BootTest;

// The start-up links the level system to the tables and the units; a boot with the
// packaged content reaches it through those links.
TEST_F(BootTest, TheLevelSystemIsLinkedAtStart) {
    Boot();
    Frames(5 * 60);
    KV::LevelSystem& levels = KV::Singleton<KV::LevelSystem>::Dock();
    ASSERT_TRUE(levels.IsActive());
    ASSERT_FALSE(levels.Entries().empty());
    const auto& [key, entry] = *levels.Entries().begin();
    const KV::TableLinks* tables = KV::TableLinks::Find();
    ASSERT_TRUE(tables && tables->GetLevelUpList);
    EXPECT_EQ(tables->GetLevelUpList(key.second).front().UnitId, entry.UnitId);
    EXPECT_EQ(KV::UnitProgression::Get().UnitLevel(entry.UnitId), levels.GetLevel(entry.UnitId, 0));
}

} // namespace
