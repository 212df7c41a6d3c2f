/*
 * Answers questions about one owned item and changes its level and its wearers. EquipID and
 * Quality find its record, and that record's level group together with Level finds the row of
 * costs, so a change to one of these three fields moves the item to other table rows. ToHero
 * carries both the wearers and the new mark, which is why the wear methods test for NewMark.
 * Nothing here saves or takes a payment.
 */
#include "progression/levels/EquipObj.h"

#include <algorithm>

#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"

namespace KV {

const EquipVO* EquipObj::GetVO() const {
    return Singleton<EquipVODictionary>::Dock().GetBuffInfoByWeaponIDQuality(EquipID, Quality);
}

const LevelVO& EquipObj::GetLevelData() const {
    static const LevelVO none;
    const EquipVO* vo = GetVO();
    return vo ? Singleton<LevelVODictionary>::Dock().GetLevelVOByGroupIdAndLevel(vo->LevelGroup, Level) : none;
}

bool EquipObj::isEquipped() const {
    // An empty list and [-1] both count as unworn.
    return !ToHero.empty() && std::find(ToHero.begin(), ToHero.end(), NewMark) == ToHero.end();
}

bool EquipObj::IsNew() const { return std::find(ToHero.begin(), ToHero.end(), NewMark) != ToHero.end(); }

void EquipObj::Touch() {
    if (IsNew()) ToHero.clear();
}

void EquipObj::PlugTo(std::int32_t unit) {
    if (IsPlugToWeapon(unit)) return;
    // Left in the list, the mark would make isEquipped false for an item that is worn.
    std::erase(ToHero, NewMark);
    ToHero.push_back(unit);
}

void EquipObj::UnWeapon(std::int32_t uid) { std::erase(ToHero, uid); }

bool EquipObj::IsPlugToWeapon(std::int32_t plugToUnit) const {
    return std::find(ToHero.begin(), ToHero.end(), plugToUnit) != ToHero.end();
}

bool EquipObj::CanBeLevelUp() const {
    const EquipVO* vo = GetVO();
    if (!vo) return false;
    const LevelVO* top = Singleton<LevelVODictionary>::Dock().GetMaxLevel(vo->LevelGroup);
    if (!top) return false;
    const LevelVO& row = GetLevelData();
    // A card type outside 12..14 counts as 0 fragments, so such a row passes only if it asks for
    // none.
    const std::int32_t fragments =
        row.CardType >= 12 && row.CardType <= 14
            ? RecordCentre::CheckRecord(static_cast<RecordType>(row.CardType + 1), 0)
            : 0;
    const std::int32_t worldCap = Singleton<WorldVODictionary>::Dock().GetWorldInfoById(Model::NormalSave().MaxMap).MaxLevel;
    if (Level >= worldCap || Level >= top->Level || fragments < row.Card) return false;
    return RecordCentre::CheckRecord(RecordType::Coin, 0) >= row.Coin;
}

void EquipObj::LevelUp() {
    const EquipVO* vo = GetVO();
    const LevelVO* top = vo ? Singleton<LevelVODictionary>::Dock().GetMaxLevel(vo->LevelGroup) : nullptr;
    // Neither the world cap nor the price is checked here; EquipSystem::LevelUp asks CanBeLevelUp
    // first.
    if (top && Level < top->Level) ++Level;
}

bool EquipObj::CanBeUpgrade() const {
    const EquipVO* best = Singleton<EquipVODictionary>::Dock().GetMaxGradeWeaponVO(EquipID);
    return best && Quality < best->Quality;
}

bool EquipObj::Equal(const EquipObj* obj) const {
    if (!obj || obj->InstanceID != InstanceID || obj->EquipID != EquipID || obj->Quality != Quality ||
        obj->Level != Level || obj->ToHero.size() != ToHero.size())
        return false;
    // Sorted copies make [3, 7] equal to [7, 3], so a mere change of order causes no write of the
    // item's row.
    std::vector<std::int32_t> a = ToHero, b = obj->ToHero;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

std::string EquipObj::HeroText() const {
    std::string text;
    // [3, 7] gives "3|7", a new item "-1" and an item taken off an empty text.
    for (std::size_t i = 0; i < ToHero.size(); ++i) {
        if (i) text += '|';
        text += std::to_string(ToHero[i]);
    }
    return text;
}

} // namespace KV
