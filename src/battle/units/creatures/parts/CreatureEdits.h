#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "data/tables/combat/BulletVO.h"
#include "data/tables/combat/UnitSkillVO.h"

namespace KV {

class ACreature;
class AUnitComponent;
struct BuffTriggerVO;
struct BuffVO;
struct ComponentObj;
struct SkillVO;
struct UnitVO;

// The ability edits a creature's mounted components grant (effect 13 of a component
// names an edit group), and what components change of its attack: the added skills
// and the bullet's appearance. The granted groups are kept in the order granted,
// duplicates kept; each record kind takes the rows of the groups whose Phrase names
// it. Owned by the creature. Main thread only.
class CreatureEdits {
public:
    explicit CreatureEdits(ACreature& owner) : owner_(owner) {}

    const std::optional<std::vector<std::int32_t>>& List() const { return OwnEditList_; }
    void Clear() { OwnEditList_.reset(); }
    // Records or withdraws the groups `component` grants; false when a withdrawal finds
    // no granted group at all (the caller stops there).
    bool Grant(const AUnitComponent& component, bool isAdd);

    // Rebuilds the unit record (when a unit edit applies) and the bullet record.
    void Activate();
    // The bullet of the unit record, the run magic's change, the battle's and the creature's edits.
    void RebuildBulletVO();

    void EditBulletVO(BulletVO& vo) const;
    void EditSkillVO(SkillVO& vo) const;
    void EditBuffVO(BuffVO& vo) const;
    void EditBuffTriggerVO(BuffTriggerVO& vo) const;
    void EditUnitSkillVO(UnitSkillVO& vo) const;
    // Answers how many unit rows applied.
    int EditUnitVO(UnitVO& vo) const;

    void AddictiveSkill(const ComponentObj& componentObj, bool isAdd);
    void ChangeBulletShape(const ComponentObj& componentObj, bool isAdd);

private:
    ACreature& owner_;
    std::optional<std::vector<std::int32_t>> OwnEditList_;
};

} // namespace KV
