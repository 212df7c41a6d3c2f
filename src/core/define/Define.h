/*
 * Holds the program-wide names, switches and tuning numbers as static members, so code reads them
 * without creating an object. Because the members are inline, the whole program shares a single
 * copy of each, and a write to a non-const one is seen by later reads everywhere. Nothing here
 * locks, so such writes must not run alongside reads on other threads. The const and constexpr
 * members are fixed, while the two functions and the device settings get their results in separate
 * source files.
 */
#pragma once
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace KV {

enum class ResourceLoadType { Resources = 0, AssetBundle = 1, AssetDataBase = 2 };
// These values select the preference key in LocalDeviceSetting, where Music has its own key and
// any other value uses "AE". A third kind therefore needs its own branch there, or it would share
// the entry of AE.
enum class AudioType { Music = 0, AE = 1 };

// Program constants and the gameplay tuning values.
struct Define {
    static inline const std::string AppName = "Bastion";
    // Members without const, like this one, are only starting values; running code may replace
    // them, and the change lasts until the process ends.
    static inline int GiveUpStart = 50;
    static inline bool IsAsync = true;
    static inline bool DebugBool = false;
    static inline bool LocalMode = true;
    // Being constexpr, this choice is fixed at compile time and can't be switched while running,
    // unlike the flags above it.
    static constexpr ResourceLoadType ResourceType = ResourceLoadType::Resources;
    // Base address of the resource download server: the BASTION_DOWNLOAD_URL setting,
    // or the local default; its path ends in "VesperAssetBundles/".
    static std::string WebUrl();

    // The values must stay contiguous from 0 to 5, because AnimationConditionMap fills its table
    // by counting through that range and casting each number back to this type.
    enum class AnimationType : std::int32_t { none = 0, idle = 1, attack = 2, move = 3, skill = 4, die = 5 };
    static const std::map<AnimationType, std::int32_t>& AnimationConditionMap();

    struct ABDefine {
        static inline const std::string ASSETBUNDLE_MANIFEST = "AssetBundleManifest";
    };

    using AssetBundleDelLoadComplete = std::function<void(const std::string& bundleName)>;

    // Device settings named after the audio types ("Music", "AE"), kept in the
    // device preference store.
    struct LocalDeviceSetting {
        // The stored text, or "Default" when none is stored.
        static std::string GetSetting(AudioType type);
        static bool SaveSetting(AudioType type, const std::string& value);
    };

    // Each text repeats its member's name exactly. The two are not linked by the compiler, so
    // renaming a member leaves the text as it was.
    struct PrefName {
        static inline const std::string GuideGateFinish = "GuideGateFinish";
        static inline const std::string AimGuideInt = "AimGuideInt";
        static inline const std::string AssignGuideSetTower = "AssignGuideSetTower";
        static inline const std::string AssignMountUI = "AssignMountUI";
        static inline const std::string AssignMountObject = "AssignMountObject";
        static inline const std::string AssignMountMainGun = "AssignMountMainGun";
        static inline const std::string AssignSetMassif = "AssignSetMassif";
    };

    // Unlike the preference names, three of these texts are abbreviations that differ from their
    // member names, so take the text from here rather than deriving it from the identifier.
    struct TableName {
        static inline const std::string IntKeyValueTable = "ikv";
        static inline const std::string StringKeyValueTable = "skv";
        static inline const std::string FloatKeyValueTable = "fkv";
        static inline const std::string SaveTable = "Save";
    };

    // Only declared here; the full definition follows the closing brace of Define, and code that
    // uses its members must come after that.
    struct Setting;
};

struct Define::Setting {
    // This is a different variable from Define::DebugBool, just as IsAsync below is separate from
    // Define::IsAsync. Setting one leaves the other unchanged, so check which scope a reader uses
    // before changing either.
    static inline bool DebugBool = false;
    static inline bool IsEditorMode = false;
    static inline const std::string ObjectFeatureConfigPath = "StreamingAssets/ObjectFeature";
    static inline bool IsAsync = true;
    static inline bool ShowDebugInfo = false;
    static inline float Aim_Angle = 50.f;
    static inline float PBRayDecay = 1.6f;
    static constexpr std::int32_t DefaultRecordTag = 0;
    // The player and enemy fire and ice values start out equal but are independent variables;
    // changing the player's 3 leaves the enemy's 3 in place.
    static inline std::int32_t PlayerFireDamage = 3;
    static inline float PlayerFireDamageInterval = 1.f;
    static inline float PlayerFireDuration = 0.f;
    static inline std::int32_t EnemyFireDamage = 3;
    static inline float EnemyFireDamageInterval = 1.f;
    static inline float EnemyFireDuration = 0.f;
    static inline std::int32_t PlayerIceEffectiveValue = 3;
    static inline std::int32_t EnemyIceEffectiveValue = 3;
    static inline std::int32_t DefaultBulletNum = 30;
    static inline std::int32_t DefaultPhysicalNum = 20;
    static inline std::int32_t PhysicalRecoverInterval = 720;
    static inline std::int32_t MissionPhysicalCost = 5;
    static inline std::int32_t SpeceMissionPhysicalCost = 2;
    static inline std::int32_t InitMainCamp = 2000;
    static inline std::int32_t DefaultLevelUpHero = 110;
    static inline bool SetFootSteps = false;
    static inline const std::string DefaultHomeMusic = "Home";
    static inline const std::string DefaultBattleMusic = "Battle";
    // The starting amount and its limit are both 10 but not tied together, so raising one does not
    // raise the other.
    static inline std::int32_t DefaultQi = 10;
    static inline std::int32_t DefaultQiLimit = 10;
    static inline float DefaultQiGrowTime = 1.f;
    static inline std::int32_t DefaultGameTimeLimit = 60;
    static inline std::int32_t DefaultGameBullet = 30;
    // The deploy lists are mutable vectors. Adding to one may reallocate its storage, so
    // references or iterators into it must not be kept across a change.
    static inline std::vector<std::int32_t> DefaultDeployBuildings = {};
    static inline std::vector<std::int32_t> DefaultDeployMilitary = {1010, 1030, 1100};
    static inline std::vector<std::int32_t> DefaultDeploySkillDelivers = {};
    static inline std::int32_t DefaultDeployHero = -1;
    static inline std::int32_t DefaultEnemyBaseDenyArea = 0;
    static inline std::int32_t DefaultTroopSetCount = 1;
    static inline std::int32_t DefaultStageSkillDeliverPermission = 1;
    static inline bool StageSkillTurn = false;
    static inline std::int32_t DefaultUnlockMallStage = 2;
    static inline std::int32_t DefaultUnlockChallengeStage = 4;
    static inline std::int32_t DefaultGameCallStar = 30;
    static inline std::int32_t DefaultCallTroopCost = 10;
    static inline std::int32_t DefaultCallTroopSellPriceForEveryStar = 6;
    static inline std::int32_t DefaultCallCompSellPriceForEveryStar = 24;
    static inline float DamageHUDFlxStart = 0.6f;
    static inline float DamageHuDFlxEnd = 0.8f;
    // The two random offsets are symmetric around zero, from -0.2 to 0.2; keep left no greater
    // than right when changing them.
    static inline float DamageHUDFlxRandomLeft = -0.2f;
    static inline float DamageHUDFlxRandomRight = 0.2f;
    // Components are floats from 0 to 1 in the order red, green, blue, alpha, so this one is
    // opaque red.
    static inline const glm::vec4 DefaultBeAttackedColor{1.f, 0.f, 0.f, 1.f};
    static inline const glm::vec4 DefaultFreezeColor{0.5f, 0.75f, 1.f, 1.f};
    static inline const glm::vec4 DefaultFreezeColor2{0.75f, 0.1f, 0.5f, 1.f};
    static inline const glm::vec4 GrassSkyAmbientColor{0.6690993f, 0.7865788f, 0.7924528f, 1.f};
    static inline const glm::vec4 GrassGroundAmbientColor{0.1415094f, 0.1165333f, 0.3176471f, 1.f};
    // The snow, desert and Christmas colours copy the grass values during initialisation. Editing
    // the grass numbers changes them too, and the grass members must stay declared above them for
    // these initialisers to compile.
    static inline const glm::vec4 SnowSkyAmbientColor = GrassSkyAmbientColor;
    static inline const glm::vec4 SnowGroundAmbientColor = GrassGroundAmbientColor;
    static inline const glm::vec4 DesertSkyAmbientColor = GrassSkyAmbientColor;
    static inline const glm::vec4 DesertGroundAmbientColor = GrassGroundAmbientColor;
    static inline const glm::vec4 RoomSkyAmbientColor{0.3037113f, 0.3658531f, 0.3679245f, 1.f};
    static inline const glm::vec4 RoomGroundAmbientColor{0.236027f, 0.2105732f, 0.490566f, 1.f};
    static inline const glm::vec4 NightSkyAmbientColor{0.240655f, 0.2999116f, 0.3018868f, 1.f};
    static inline const glm::vec4 NightGroundAmbientColor{0.4106706f, 0.3471876f, 0.8867924f, 1.f};
    static inline const glm::vec4 DesertSkyAmbientColor2 = GrassSkyAmbientColor;
    static inline const glm::vec4 DesertGroundAmbientColor2 = GrassGroundAmbientColor;
    static inline const glm::vec4 ChristmasSkyAmbientColor = GrassSkyAmbientColor;
    static inline const glm::vec4 ChristmasGroundAmbientColor = GrassGroundAmbientColor;
};

} // namespace KV
