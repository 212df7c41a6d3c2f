#pragma once
#include <typeinfo>

#include "core/ecs/AComponent.h"

namespace KV {

// A component that stands as an entity of a kind (the battle controllers, the effects).
class AEntity : public AComponent {
public:
    KV_FRAMEWORK_PARENT(AEntity, AComponent)

    KV::EntityType EntityType() const { return m_EntityType; }
    void SetEntityType(KV::EntityType type) { m_EntityType = type; }

protected:
    AEntity(KV::EntityType entityType, const std::type_info& type)
        : AComponent(ComponentType::Entity, type), m_EntityType(entityType) {}

private:
    KV::EntityType m_EntityType;
};

// A component that stands as a cell of a kind.
class ACell : public AComponent {
public:
    KV_FRAMEWORK_PARENT(ACell, AComponent)

    KV::CellType CellType() const { return m_CellType; }
    void SetCellType(KV::CellType type) { m_CellType = type; }

protected:
    ACell(KV::CellType cellType, const std::type_info& type)
        : AComponent(ComponentType::Entity, type), m_CellType(cellType) {}

private:
    KV::CellType m_CellType;
};

} // namespace KV
