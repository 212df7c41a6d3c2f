/*
 * Checks how edit rows pushed by magic tag or by unit id change a copy of a config record, and how
 * both lists are stored as text. Pushes and removals name an edit group, which expands to its
 * rows; the modify calls then apply the matching rows.
 */
#include "ManagerPartsTest.h"

#include "data/tables/combat/BulletVO.h"

namespace testing_support {
namespace {

class ConfigModifiersTest : public ManagerPartsTest {
protected:
    void SetUp() override {
        ManagerPartsTest::SetUp();
        KV::doubles::FixtureTables::Unit(1010, 100).MagicTag = 4;
        KV::doubles::FixtureTables::EditRow(601, 60, 1010, 1100, 4, 5.f);   // range := 5
        KV::doubles::FixtureTables::EditRow(602, 61, 1010, 1100, 1, 1.f);   // range + 1
        KV::doubles::FixtureTables::EditRow(603, 62, 1010, 1100, 3, 10.f);  // range * 10
        KV::doubles::FixtureTables::EditRow(604, 63, 77, 2040, 1, 3.f);     // bullet 77: speed + 3
    }
    float Range(KV::Combater side) {
        // The record is copied first, so edits do not reach the shared table and each call starts
        // from the unedited range.
        KV::UnitVO vo = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(1010);
        modifiers.ModifyUnitVO(1010, side, vo);
        return vo.RangeMax;
    }
};

TEST_F(ConfigModifiersTest, MagicRowsComeFirstOnceEachThenTheUnitsOwnRows) {
    modifiers.PushMagicTagVOModifies(4, 2, 60);
    modifiers.PushMagicTagVOModifies(6, 2, 60);  // the same row under another matching tag
    modifiers.PushIdVOModifies(1010, 61);
    modifiers.PushIdVOModifies(1010, 61);        // listed twice: applied twice
    modifiers.PushIdVOModifies(1010, 60);        // already applied by the magic pass
    // The magic pass sets 5 once, then the unit's rows add 1 twice: 5 + 1 + 1 = 7. Running row 601
    // again at the end would give 5.
    EXPECT_FLOAT_EQ(Range(KV::Combater::Player), 7.f);
    // Enemies have no player magic, so the unit's own rows run alone, in list order
    // (+1, +1, := 5); other sides never receive magic rows.
    EXPECT_FLOAT_EQ(Range(KV::Combater::Enemy), 5.f);
    modifiers.PushMagicTagVOModifies(4, 4, 62);
    modifiers.PushMagicTagVOModifies(4, 0, 62);
    EXPECT_FLOAT_EQ(Range(KV::Combater::Third), 5.f);
    // A tag that shares no bit with the unit's tag is skipped.
    modifiers.PushMagicTagVOModifies(8, 2, 62);
    // 8 & 4 is 0, so row 603 stays out; its factor of 10 would lift the range well above 7.
    EXPECT_FLOAT_EQ(Range(KV::Combater::Player), 7.f);
}

TEST_F(ConfigModifiersTest, RowsTouchOnlyTheirOwnRecordKind) {
    modifiers.PushIdVOModifies(1010, 63);
    const float range = Range(KV::Combater::Player);
    KV::BulletVO bullet;
    bullet.ID = 77;
    bullet.Speed = 10;
    int adjusted = 0;
    modifiers.adjustBullet = [&](std::int32_t unitId, KV::BulletVO& vo) {
        EXPECT_EQ(unitId, 1010);
        EXPECT_EQ(vo.Speed, 10);  // before the manager's rows
        ++adjusted;
    };
    modifiers.ModifyBulletVO(1010, KV::Combater::Player, bullet);
    // Row 604 adds 3 to the 10 the hook saw; the counter proves the hook ran.
    EXPECT_EQ(bullet.Speed, 13);
    EXPECT_EQ(adjusted, 1);
    EXPECT_FLOAT_EQ(range, KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(1010).RangeMax);
}

TEST_F(ConfigModifiersTest, TheTwoTextsRoundTripAndRemovalsRewriteThePerIdText) {
    KV::doubles::FixtureTables::EditRow(120, 70, 1010, 1100, 1, 1.f);
    KV::doubles::FixtureTables::EditRow(121, 70, 1010, 1060, 1, 1.f);
    modifiers.PushMagicTagVOModifies(4, 2, 70);
    // The tag text is written by this explicit call; the id text below is there right after the
    // push.
    modifiers.CodeMagicTagVOModifiesAndSave();
    EXPECT_EQ(save.MagicTagVOModifies, "BM|4,2:120,121");
    modifiers.PushIdVOModifies(1010, 61);
    modifiers.PushIdVOModifies(1030, 70);
    EXPECT_EQ(save.IDVOModifies, "BM|1010:602|1030:120,121");

    KV::ConfigModifiers read(access);
    save.MagicTagVOModifies += "|4:9|z,2:1|5,1:7,q";
    save.IDVOModifies += "|abc:1";
    read.AnalysisIdVOModifies();
    read.AnalysisMagicTagVOModifies();
    EXPECT_EQ(read.IdModifies(), modifiers.IdModifies());
    // One bad id, as in 5,1:7,q, drops its whole entry, and 4:9 fails for lack of the second key.
    EXPECT_EQ(read.MagicTagModifies().size(), 1u);  // broken entries left out
    EXPECT_EQ(read.MagicTagModifies().at(4), (KV::IBattleManager::IdLists{{2, {120, 121}}}));

    modifiers.RemoveIdVOModifies(1030, 70);
    // An id keeps its key with an empty list, whereas a tag whose last row goes is erased, and an
    // empty tag map is saved without the BM header.
    EXPECT_EQ(save.IDVOModifies, "BM|1010:602|1030:");
    modifiers.RemoveMagicTagVOModifies(4, 2, 70);
    EXPECT_TRUE(modifiers.MagicTagModifies().empty());
    saves = 0;
    modifiers.CodeMagicTagVOModifiesAndSave();
    EXPECT_EQ(save.MagicTagVOModifies, "");
    EXPECT_EQ(saves, 1);
}

} // namespace
} // namespace testing_support
