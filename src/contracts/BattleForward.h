#pragma once
// The types of the libraries above that the battle contracts name. The contracts use
// them only through pointers and references; callers include their own headers.

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace KV {

// Records of the game's tables.
struct UnitVO;
struct BulletVO;
struct SkillVO;
struct BuffVO;
struct BuffTriggerVO;
struct UnitSkillVO;
struct MonsterObj;
struct MonsterAttributeVO;
struct MonsterAttributeConfig;
struct DeployAreaItem;

// Kinds of unit and the things units carry.
class ACampBase;
class AWall;
class ACreature;
class ADeliverUnit;
class Hero;
class AEffect;
class CacheUnit;

// Services of the map and of the run.
class UnitTileMapManager;
class MonsterFindEnemyTaskQueue;
class Reward;

} // namespace KV
