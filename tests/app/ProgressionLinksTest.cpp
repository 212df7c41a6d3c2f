#include <gtest/gtest.h>

#include "BootFixture.h"
#include "contracts/IProgressionTables.h"
#include "contracts/IUnitProgression.h"
#include "contracts/Services.h"
#include "core/hub/SingletonHub.h"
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
    EXPECT_EQ(KV::Services::Get<KV::IProgressionTables>().GetLevelUpList(key.second).front().UnitId, entry.UnitId);
    EXPECT_EQ(KV::Services::Get<KV::IUnitProgression>().UnitLevel(entry.UnitId), levels.GetLevel(entry.UnitId, 0));
}

} // namespace
