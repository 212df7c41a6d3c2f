#pragma once

namespace KV {

// The kinds of long-running background task; at most one thread runs per kind.
enum class TaskThreadType { MonsterFindingTower = 0, MapEffectWatch = 1, BGUpdate = 2 };

} // namespace KV
