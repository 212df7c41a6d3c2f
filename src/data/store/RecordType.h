#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// The kinds of record counter.
enum class RecordType : std::int32_t {
    None = 0,
    Physical = 1,
    Coin = 2,
    Diamond = 3,
    Key = 4,
    BattleCampHP = 5,
    BattleCampHPMax = 6,
    BattleStar = 7,
    BattleCoin = 8,
    BattleKey = 9,
    BattleCampBullet = 10,
    BattleQi = 11,
    BattleBox = 12,
    EquipFrag0 = 13,
    EquipFrag1 = 14,
    EquipFrag2 = 15,
    HeroFrag = 16,
    BattleMilitaryPermission = 17,
    Silver = 18,
    BattleEnemyHp = 50,
    PlayerLevel = 60,
    Exp = 61,
};

struct RecordTypes {
    // Every value, in ascending order.
    static const std::vector<RecordType>& All();
    static bool IsRecordType(std::int32_t value);
    // The member's name ("Coin"); empty for a value that is not a member.
    static std::string Name(RecordType type);
    // The language text id of the name a player reads for a wealth record ("Coins"
    // for Coin); 0 for a record that has none.
    static std::int32_t TitleText(RecordType type);
};

} // namespace KV
