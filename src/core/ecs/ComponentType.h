/*
 * Plain constants stored as 32-bit integers with fixed values, sorting components, entities and
 * cells.
 */
#pragma once
#include <cstdint>

namespace KV {

enum class ComponentType : std::int32_t { Entity = 0, RectComponent = 1, MoveComponent = 2 };
enum class EntityType : std::int32_t { Controller = 0, Effect = 1 };
enum class CellType : std::int32_t { HP = 0, Move = 1 };

} // namespace KV
