#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hub/MapCellEffectGameObject.h"
#include "engine/resources/Material.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"

namespace KV {

// The art each flow needs, loaded as a set before the flow's scene opens and released
// when the flow ends: the public set once at start-up, the lobby set for the lobby
// flow, the battle set for the battle flow. Each set preloads its folders through the
// resource manager, files the templates and materials the game reads, then calls back.
struct Source {
    using Callback = std::function<void()>;
    using Template = std::shared_ptr<engine::GameObject>;
    using TemplateMap = std::map<std::string, Template>;
    using MaterialPtr = std::shared_ptr<engine::Material>;

    // The template of that name in a loaded table; null when the table is not loaded
    // or holds no such template.
    static const engine::GameObject* Find(const std::optional<TemplateMap>& table, const std::string& name);

    struct Public {
        static void Load(Callback callBack);
        // Drops the three materials and releases "Material" and "Audio/AudioEffect".
        static void Release();
        // Each loads its material when missing.
        static MaterialPtr BGScrollMaterial();
        static MaterialPtr NodeTreeLineMaterial();
        static MaterialPtr UIGrayMaterial();

        static inline MaterialPtr bgScrollMaterial;
        static inline MaterialPtr nodeTreeLineMaterial;
        static inline MaterialPtr uiGrayMaterial;
    };

    struct Lobby {
        static inline const std::string HeroPreviewFolder = "HeroPreviewModel";
        static void Load(Callback callBack);
        static void Release();
        static inline std::optional<TemplateMap> UnitHeroPreviewPrefabs;
    };

    struct Battle {
        // Starts loading the set of a battle with the given massif type (the
        // battlefield theme) and music; `callBack` runs once when every step is done.
        static void Load(Callback callBack, std::int32_t massifType, std::string music);
        // Releases the set; `currentMassifType` names the deploy platform to release.
        static void Release(std::int32_t currentMassifType);
        // The asset path of a music name.
        static std::string MusicFile(const std::string& name) { return "Audio/" + name + ".ogg"; }

        static inline std::int32_t curMassifType = -1;
        static inline std::string curMassifMusic;
        static inline std::optional<TemplateMap> AssignPrefabs;
        static inline std::optional<TemplateMap> FootPointPrefabs;
        static inline std::optional<TemplateMap> UnitDeliverPrefabs;
        static inline std::optional<TemplateMap> UnitCampPrefabs;
        static inline std::optional<TemplateMap> UnitMonsterPrefabs;
        static inline std::optional<TemplateMap> UnitTowerPrefabs;
        static inline std::optional<TemplateMap> UnitWallPrefabs;
        static inline std::optional<std::map<std::string, std::vector<Template>>> UnitEvaPlusPrefabs;
        static inline std::optional<TemplateMap> BulletPrefabs;
        static inline std::optional<std::vector<Template>> EarthPrefs;
        static inline std::optional<std::map<std::int32_t, Template>> MassifPrefs;
        static inline Template EnvironmentPrefab;
        static inline Template DeployPlatformPrefab;
        static inline std::optional<std::map<MapCellEffectGameObject, Template>> MassifEffectPrefs;
        static inline MaterialPtr MonsterFlushMaterial;
        static inline MaterialPtr MonsterFlushMaterialNewCp;
        static inline MaterialPtr MonsterFlushMaterialNewSp;
        static inline MaterialPtr AimDotMaterialDefault;
        static inline MaterialPtr AimDotMaterialRed;
        static inline MaterialPtr MassifAbleMaterial;
        static inline MaterialPtr MassifDisableMaterial;
        static inline Callback LoadSourcesCallBack;

        // The filing rules of the load steps, over templates in load order.
        static TemplateMap ByName(const std::vector<Template>& templates);
        static std::map<std::string, std::vector<Template>> EvaPlus(const std::vector<Template>& templates);
        static TemplateMap Bullets(const std::vector<Template>& templates, std::int32_t mapTheme);
        static std::vector<Template> Earth(const std::vector<Template>& templates);
        static std::map<std::int32_t, Template> Titles(const std::vector<Template>& templates);
        static std::map<MapCellEffectGameObject, Template> CellEffects(const std::vector<Template>& templates,
                                                                       std::int32_t massifType);

    private:
        static engine::Routine LoadRoutine();
    };

    // "{0}" in `pattern` replaced by `value`.
    static std::string Fill(const std::string& pattern, std::int32_t value);
};

} // namespace KV
