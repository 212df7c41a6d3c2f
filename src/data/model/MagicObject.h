#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "contracts/IUnit.h"
#include "core/collections/OrderedMap.h"
#include "data/model/MagicType.h"
#include "data/store/RecordType.h"
#include "data/tables/combat/BulletVO.h"
#include "data/tables/item/MagicVO.h"
#include "data/tables/unit/UnitVO.h"

namespace KV {

class IBattleManager;

// The magics of one battle run: perks collected during the run that change the
// units, the rewards and the battle resources until the run ends. Each held magic is
// one record of the magic table (one level per magic id). Every change of what is
// held re-applies the magics to the units and writes the held magics into the
// current save object ("id:level" pairs joined by ","). Main thread only.
class MagicObject {
public:
    using Map = OrderedMap<std::int32_t, const MagicVO*>;

    // The magics of the current save, looked up in the magic table; no effects are
    // applied.
    MagicObject();
    MagicObject(const MagicObject&) = delete;
    MagicObject& operator=(const MagicObject&) = delete;

    // Stores the record under its magic id; no effects.
    void AddMagic(const MagicVO& vo);
    // Raises the magic by `level` levels (logs and changes nothing past the highest).
    void AddMagic(std::int32_t magicID, std::int32_t level = 1);
    // Sets the magic to exactly `level`; false when it is held at that level already
    // (or the table has no such level).
    bool AddNewMagic(std::int32_t magicID, std::int32_t level = 0);
    // Lowers the magic by `level` levels, or removes it below its lowest level.
    void RemoveMagic(std::int32_t magicID, std::int32_t level);

    const MagicVO* GetMagicVoByMagicId(std::int32_t magicID) const;
    // The held records of that kind in map order; none (not an empty list) when
    // there is no such record.
    std::optional<std::vector<const MagicVO*>> GetMagicVosByKind(std::int32_t kind) const;

    // The placement properties of held AddPreSetUnitProperty magics for one unit id.
    void SetPreSetPropertyToUnit(std::int32_t unitId);
    void UnSetPreSetPropertyToUnit(std::int32_t unitId);
    // Attaches every held magic to the unit.
    void AttachMagicToUnit(IUnit& unit);
    // Applies ChangeStar and UnitLevelUp magics to a battle's rewards: a list of
    // reward offers (or pointers to them) with RewardType, RewardedRecordType,
    // RewardWealthValue and RewardedUnits.
    template <typename Rewards>
    void ReviseReward(Rewards& rewards) const;
    // Camp hit points a craftsman stop restores.
    std::int32_t GetMagicCraftManRecover() const;
    // Wade magics: entering water adds their buff, leaving removes it.
    void WadeInWater(IUnit& unit, bool isIn);
    // SpeedCompete magics: flag 0 slower than base speed, 1 faster, else at base speed.
    void DamageCorrectBySpeed(IUnit& unit, std::int32_t flag);
    // The bullet a ChangeBullet magic gives units of this unit's id (a copy), or none.
    std::optional<BulletVO> ChangeBullet(const IUnit& unit) const;
    // Forgets every magic.
    void Release();
    // Writes the held magics into the current save object (not stored yet).
    void SaveBattleMagic();
    // The persisted form of the held magics.
    std::string MagicsText() const;

    bool ContainMagic(std::int32_t magicID) const;
    bool ContainMagicType(MagicType type) const;
    const MagicVO* GetOneMagicVOByType(MagicType type) const;
    // The held record whose record id is `id`.
    const MagicVO* GetMagicByID(std::int32_t id) const;
    // The buffs of held AddBuff magics on a unit of the entry's side.
    void AddBuff(IUnit& unit);
    // Held SlotNum magics on one unit.
    void AddComponentNum(IUnit& unit);
    // Detaches every held magic from the units, then attaches them again.
    void RefreshBattleMagics();
    bool CanWalkInWater() const;

    const Map& MagicMap() const { return magicMap; }

private:
    void AttackBattleMagics();
    void DetachBattleMagics();
    void SetPreSetUnitProperty(const MagicVO& magic, bool needSaveEdit = true);
    void UnsetSetPreSetUnitProperty(const MagicVO& magic, bool needSaveEdit = true);
    // Adds (or removes) the pre-set unit properties and edit rows of a magic.
    void ChangePreSetUnitProperty(const MagicVO& magic, bool needSaveEdit, bool add);
    void SetBattleAssistantProperty(const MagicVO& magic);
    void GrantRewards(const MagicVO& magic);
    void Store(const MagicVO& vo);
    std::vector<const MagicVO*> OfType(MagicType type) const;
    // The first entry of a magic whose type reads it, or none (logged).
    static const FunctionObj* Entry(const MagicVO& magic, std::size_t index);
    static void LevelUpIfNext(IUnit& unit);

    Map magicMap;
    // Saved pairs the magic table could not give a record for; written back as they
    // were so that a table that failed to load does not lose them.
    std::vector<std::pair<std::int32_t, std::string>> unresolved;
};

namespace magic_detail {

// The reward of a list item: the item itself, or what a pointer points at.
template <typename T>
auto& Deref(T& item) {
    if constexpr (std::is_pointer_v<T> || requires { item.get(); }) return *item;
    else return item;
}

// Calls `f` with each unit of a list that may be absent (none, an empty optional or
// smart pointer).
template <typename L, typename F>
void ForEachUnit(L& list, F&& f) {
    if constexpr (requires { list.has_value(); }) {
        if (list) for (auto& u : *list) f(u);
    } else if constexpr (requires { list.get(); *list; } || std::is_pointer_v<std::remove_cvref_t<L>>) {
        if (list) for (auto& u : *list) f(u);
    } else {
        for (auto& u : list) f(u);
    }
}

} // namespace magic_detail

template <typename Rewards>
void MagicObject::ReviseReward(Rewards& rewards) const {
    constexpr std::int32_t Wealth = 1;
    constexpr std::int32_t UnitPackage = 2;
    for (const auto& [id, magic] : magicMap) {
        const auto type = static_cast<MagicType>(magic->Type);
        if (type == MagicType::ChangeStar) {
            const FunctionObj* first = Entry(*magic, 0);
            if (!first) continue;
            for (auto& item : rewards) {
                auto& reward = magic_detail::Deref(item);
                if (static_cast<std::int32_t>(reward.RewardType) == Wealth &&
                    static_cast<std::int32_t>(reward.RewardedRecordType) == static_cast<std::int32_t>(RecordType::BattleStar)) {
                    reward.RewardWealthValue += first->Num;
                    break;
                }
            }
        } else if (type == MagicType::UnitLevelUp) {
            for (auto& item : rewards) {
                auto& reward = magic_detail::Deref(item);
                if (static_cast<std::int32_t>(reward.RewardType) != UnitPackage) continue;
                magic_detail::ForEachUnit(reward.RewardedUnits, [](auto& unit) {
                    if (unit) LevelUpIfNext(*unit);
                });
            }
        }
    }
}

} // namespace KV
