/*
 * Stores the edits by ID and by group, and applies a single edit to a record the caller passes in.
 * Each Modify method first asks EditFor for an edit that names this record, then turns the phrase
 * into an EditField through the table for its record kind, and lets EditField::Apply change the
 * value. A failed lookup gives null and an unlisted phrase gives an empty field, so neither needs
 * an error path. KnownPhrase runs the same tables, which keeps its answer in line with what the
 * Modify methods can edit.
 */
#include "data/tables/modify/ModifyVODictionary.h"

#include "data/tables/modify/EditField.h"

namespace KV {
namespace {

// Maps a phrase to a pointer into vo, so the result must not outlive the record. The member's
// declared type selects the variant alternative and with it the arithmetic used, so changing that
// type also changes how its edits behave.
EditField unitField(UnitVO& vo, std::int32_t phrase) {
    switch (phrase) {
        case 1010: return {&vo.Bullet};
        case 1020: return {&vo.UnitSkill};
        case 1030: return {&vo.BuffSlot};
        case 1040: return {&vo.ComponentSlot};
        case 1050: return {&vo.MagicTag};
        case 1060: return {&vo.ComponentMax};
        case 1070: return {&vo.Type};
        case 1080: return {&vo.Camp};
        case 1090: return {&vo.TargetSequence};
        case 1100: return {&vo.RangeMax};
        default: return {};
    }
}

// Only the listed numbers count: 2040 reaches Speed, while 2045 gives an empty field even though
// its thousands digit is right.
EditField bulletField(BulletVO& vo, std::int32_t phrase) {
    switch (phrase) {
        case 2010: return {&vo.Tag};
        case 2020: return {&vo.Type};
        case 2030: return {&vo.SubType};
        case 2040: return {&vo.Speed};
        case 2050: return {&vo.RangeMax};
        case 2060: return {&vo.RangeType};
        case 2070: return {&vo.RangeValue};
        case 2080: return {&vo.Camp};
        case 2090: return {&vo.Object};
        case 2100: return {&vo.Skill};
        case 2110: return {&vo.AppearanceType};
        case 2120: return {&vo.Appearance};
        case 2130: return {&vo.DelayDestroy};
        case 2140: return {&vo.Size};
        case 2150: return {&vo.HitTime};
        case 2160: return {&vo.Effect};
        case 2170: return {&vo.EffectBornTime};
        case 2180: return {&vo.ScreenShock};
        default: return {};
    }
}

EditField skillField(SkillVO& vo, std::int32_t phrase) {
    switch (phrase) {
        case 3010: return {&vo.Tag};
        case 3020: return {&vo.Element};
        case 3030: return {&vo.ElementValue};
        case 3040: return {&vo.Type};
        case 3050: return {&vo.Value};
        default: return {};
    }
}

// 4030 has no entry, so an edit with that phrase leaves the buff as it was and KnownPhrase(4030)
// is false.
EditField buffField(BuffVO& vo, std::int32_t phrase) {
    switch (phrase) {
        case 4010: return {&vo.Tag};
        case 4020: return {&vo.Type};
        case 4040: return {&vo.MaxStack};
        case 4050: return {&vo.Time};
        case 4060: return {&vo.Trigger};
        case 4070: return {&vo.Effect};
        default: return {};
    }
}

// The time members are passed as plain pointers, without the WholeStepFloat wrapper that
// unit-skill times get.
EditField buffTriggerField(BuffTriggerVO& vo, std::int32_t phrase) {
    switch (phrase) {
        case 5010: return {&vo.ActivateOccasion};
        case 5020: return {&vo.ActivateValue};
        case 5030: return {&vo.Bullet};
        case 5040: return {&vo.FirstTime};
        case 5050: return {&vo.AttackTime};
        case 5060: return {&vo.MaxTime};
        case 5070: return {&vo.Cooldown};
        default: return {};
    }
}

EditField unitSkillField(UnitSkillVO& vo, std::int32_t phrase) {
    switch (phrase) {
        case 6010: return {&vo.Type};
        case 6020: return {&vo.Value};
        // The wrapper makes Apply use the whole-number argument on a decimal field: Set with
        // EditArg1 2.5 stores 2 in Cooldown.
        case 6030: return {EditField::WholeStepFloat{&vo.Cooldown}};
        case 6040: return {EditField::WholeStepFloat{&vo.AttackInterval}};
        case 6050: return {&vo.Count};
        case 6060: return {EditField::WholeStepFloat{&vo.BulletBornTime}};
        default: return {};
    }
}

} // namespace

// Tries the phrase on scratch records of each kind. The field then points into these locals, which
// is fine because only the kind of target is examined before they go away. For 3050 the division
// gives 3 and skillField finds Value, so the result is true; 7010 stops at the default.
bool ModifyVODictionary::KnownPhrase(std::int32_t phrase) {
    UnitVO unit;
    BulletVO bullet;
    SkillVO skill;
    BuffVO buff;
    BuffTriggerVO trigger;
    UnitSkillVO unitSkill;
    EditField field;
    switch (phrase / 1000) {
        case 1: field = unitField(unit, phrase); break;
        case 2: field = bulletField(bullet, phrase); break;
        case 3: field = skillField(skill, phrase); break;
        case 4: field = buffField(buff, phrase); break;
        case 5: field = buffTriggerField(trigger, phrase); break;
        case 6: field = unitSkillField(unitSkill, phrase); break;
        default: return false;
    }
    return !std::holds_alternative<std::monostate>(field.target);
}

void ModifyVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/AbilityEdit.json");
}

void ModifyVODictionary::Init(const std::string& path) {
    LoadFile<ModifyVO>(path, [this](const std::map<std::int32_t, ModifyVO>& map) {
        m_IDMapModifyVOs = map;
        // Groups keep the file order of their edits.
        m_GroupMapModifyVOs.clear();
        for (const ModifyVO& vo : ConfigLoader<ModifyVO>::data().Data) m_GroupMapModifyVOs[vo.EditID].push_back(vo);
        SetIsLoad(true);
    });
}

// The pointer refers to the stored group, so do not keep it across another Init, which clears the
// groups.
const std::vector<ModifyVO>* ModifyVODictionary::GetModifyByGroup(std::int32_t editGroup) const {
    auto it = m_GroupMapModifyVOs.find(editGroup);
    return it == m_GroupMapModifyVOs.end() ? nullptr : &it->second;
}

const ModifyVO* ModifyVODictionary::GetModifyByID(std::int32_t editId) const {
    auto it = m_IDMapModifyVOs.find(editId);
    return it == m_IDMapModifyVOs.end() ? nullptr : &it->second;
}

// Compares the record ID but not the record kind, since IDs of different kinds may coincide. The
// kind is settled by the phrase table: an edit with phrase 2040 passed to ModifyUnitVO finds no
// entry in unitField and changes nothing.
const ModifyVO* ModifyVODictionary::EditFor(std::int32_t editId, std::int32_t dataId) const {
    const ModifyVO* edit = GetModifyByID(editId);
    return edit && edit->DataID == dataId ? edit : nullptr;
}

// Changes vo in place and keeps no note of it, so applying the same edit twice counts twice: Add
// with 5 raises a whole-number field by 10 after two calls. The other Modify methods work the same
// way with their own tables.
void ModifyVODictionary::ModifyUnitVO(UnitVO& vo, std::int32_t editId) const {
    if (const ModifyVO* e = EditFor(editId, vo.ID)) unitField(vo, e->Phrase).Apply(*e);
}

void ModifyVODictionary::ModifyBulletVO(BulletVO& vo, std::int32_t editId) const {
    if (const ModifyVO* e = EditFor(editId, vo.ID)) bulletField(vo, e->Phrase).Apply(*e);
}

void ModifyVODictionary::ModifySkillVO(SkillVO& vo, std::int32_t editId) const {
    if (const ModifyVO* e = EditFor(editId, vo.ID)) skillField(vo, e->Phrase).Apply(*e);
}

void ModifyVODictionary::ModifyBuffVO(BuffVO& vo, std::int32_t editId) const {
    if (const ModifyVO* e = EditFor(editId, vo.ID)) buffField(vo, e->Phrase).Apply(*e);
}

void ModifyVODictionary::ModifyBuffTriggerVO(BuffTriggerVO& vo, std::int32_t editId) const {
    if (const ModifyVO* e = EditFor(editId, vo.ID)) buffTriggerField(vo, e->Phrase).Apply(*e);
}

// An edit of a time here goes through WholeStepFloat, so its fraction is dropped before the
// operation.
void ModifyVODictionary::ModifyUnitSkillVO(UnitSkillVO& vo, std::int32_t editId) const {
    if (const ModifyVO* e = EditFor(editId, vo.ID)) unitSkillField(vo, e->Phrase).Apply(*e);
}

} // namespace KV
