/*
 * Holds one list pairing each record type with its text name, and derives the full type list, the
 * membership test and the name lookup from it. TitleText is separate and maps some of the types to
 * language text ids.
 */
#include "data/store/RecordType.h"

#include <algorithm>
#include <utility>

namespace KV {
namespace {
// A new enum value has to be added here in ascending order; without it IsRecordType returns false
// and RecordCentre skips its stored rows when loading.
const std::vector<std::pair<RecordType, const char*>>& names() {
    static const std::vector<std::pair<RecordType, const char*>> list = {
        {RecordType::None, "None"},
        {RecordType::Physical, "Physical"},
        {RecordType::Coin, "Coin"},
        {RecordType::Diamond, "Diamond"},
        {RecordType::Key, "Key"},
        {RecordType::BattleCampHP, "BattleCampHP"},
        {RecordType::BattleCampHPMax, "BattleCampHPMax"},
        {RecordType::BattleStar, "BattleStar"},
        {RecordType::BattleCoin, "BattleCoin"},
        {RecordType::BattleKey, "BattleKey"},
        {RecordType::BattleCampBullet, "BattleCampBullet"},
        {RecordType::BattleQi, "BattleQi"},
        {RecordType::BattleBox, "BattleBox"},
        {RecordType::EquipFrag0, "EquipFrag0"},
        {RecordType::EquipFrag1, "EquipFrag1"},
        {RecordType::EquipFrag2, "EquipFrag2"},
        {RecordType::HeroFrag, "HeroFrag"},
        {RecordType::BattleMilitaryPermission, "BattleMillitaryPermmision"},  // stored spelling
        {RecordType::Silver, "Silver"},
        {RecordType::BattleEnemyHp, "BattleEnemyHp"},
        {RecordType::PlayerLevel, "PlayerLevel"},
        {RecordType::Exp, "Exp"},
    };
    return list;
}
} // namespace

const std::vector<RecordType>& RecordTypes::All() {
    static const std::vector<RecordType> all = [] {
        std::vector<RecordType> v;
        for (const auto& [type, name] : names()) v.push_back(type);
        return v;
    }();
    return all;
}

bool RecordTypes::IsRecordType(std::int32_t value) {
    const auto& all = All();
    // Searches the list instead of testing a range because the values have gaps: 18 and 50 are
    // members, 30 is not.
    return std::find(all.begin(), all.end(), static_cast<RecordType>(value)) != all.end();
}

std::string RecordTypes::Name(RecordType type) {
    // Returns the text from the list, which for BattleMilitaryPermission differs from the
    // enumerator's spelling.
    for (const auto& [t, name] : names())
        if (t == type) return name;
    return {};
}

std::int32_t RecordTypes::TitleText(RecordType type) {
    // The ids cannot be computed from the enum value: EquipFrag2 (15) has 920107 while HeroFrag
    // (16) has 920109.
    switch (type) {
        case RecordType::Physical: return 920101;
        case RecordType::Coin: return 920102;
        case RecordType::Diamond: return 920103;
        case RecordType::Key: return 920104;
        case RecordType::EquipFrag0: return 920105;
        case RecordType::EquipFrag1: return 920106;
        case RecordType::EquipFrag2: return 920107;
        case RecordType::HeroFrag: return 920109;
        case RecordType::Silver: return 920110;
        default: return 0;
    }
}

} // namespace KV
