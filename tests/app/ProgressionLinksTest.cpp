#include <gtest/gtest.h>

#include "BootFixture.h"
#include "contracts/UnitProgression.h"
#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "data/tables/framework/TableLinks.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "progression/lobby/FarmLinks.h"

namespace {

using testing_support::BootTest;

// The start-up links the level and equipment systems to the tables, the farm and the
// units; a boot with the packaged content reaches them through those links.
TEST_F(BootTest, TheLevelAndEquipmentSystemsAreLinkedAtStart) {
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

    KV::FarmLinks& farm = KV::Singleton<KV::FarmLinks>::Dock();
    const std::int32_t cards = entry.Card;
    farm.ChangeCard(entry.UnitId, 4, key.second);
    EXPECT_EQ(levels.GetLevelUpByID(entry.UnitId, key.second)->Card, cards + 4);
    KV::EquipSystem& equip = KV::Singleton<KV::EquipSystem>::Dock();
    const std::size_t items = equip.AllWeapons().size();
    farm.PushNewWeapon(1, 1, 3);
    EXPECT_EQ(equip.AllWeapons().size(), items + 3);
    farm.SaveEquipment();
    KV::DataBase& db = KV::Singleton<KV::DataBase>::Dock();
    db.Flush();
    EXPECT_EQ(db.SelectFullTableData("Equip").size(), items + 3);
}

} // namespace
