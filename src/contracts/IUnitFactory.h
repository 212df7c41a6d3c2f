#pragma once

namespace KV {

class IBattleBody;
class IUnit;
class IUnitComponent;
struct ComponentVO;
struct UnitVO;

// What the player model and the run ask of the battle's unit and component factories:
// pooled units and components built from their records, and handed back.
class IUnitFactory {
public:
    virtual ~IUnitFactory() = default;
    // A pooled unit of the record's kind, or none.
    virtual IUnit* BuildUnit(const UnitVO& vo) = 0;
    // A pooled unit of that fight (its stats edited by the fight as the field's are), or
    // one without a fight when there is none. A factory that knows no fights builds the
    // plain unit.
    virtual IUnit* BuildUnitOf(IBattleBody* /*fight*/, const UnitVO& vo) { return BuildUnit(vo); }
    virtual void RecycleUnit(IUnit* unit) = 0;
    // A pooled component of the record, or none.
    virtual IUnitComponent* BuildComponent(const ComponentVO& vo) = 0;
    virtual void RecycleComponent(IUnitComponent* component) = 0;
};

} // namespace KV
