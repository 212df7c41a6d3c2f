/*
 * Loads and frees the shared prefabs, materials and music of three sets: public, lobby and battle.
 * A Load names its paths, starts a preload, fills static members once that is done and then runs
 * the caller's callback; the battle set does the filling in a coroutine spread over many frames,
 * so that the loading page can move. The builders at the end sort templates into tables by parsing
 * their names, so renaming an asset can change its key or drop it. Release empties the members
 * before it gives the resources back.
 */
#include "core/hub/Source.h"

#include <charconv>

#include "core/hub/LoadingPage.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/YielderSystem.h"
#include "core/media/AudioSystem.h"
#include "core/media/ResourceMgr.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace KV {
namespace {

// "Stone_2" gives {"Stone", "2"}, "Stone_" gives {"Stone", ""} and an empty name gives one empty
// part. The result therefore has at least one part, which CellEffects relies on when it reads
// parts[0].
std::vector<std::string> SplitUnderscore(const std::string& name) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = name.find('_', start);
        parts.push_back(name.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// The whole text has to be a number that fits 32 bits: "007" gives 7 and "-3" gives -3, while
// "12a", "+5", an empty text and an overflowing number give nothing.
std::optional<std::int32_t> ToInt(const std::string& text) {
    std::int32_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || p != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

std::vector<Source::Template> Templates(const std::string& folder) {
    return ResourceMgr::LoadAll<engine::GameObject>(folder);
}

Source::MaterialPtr Material(const std::string& path) { return ResourceMgr::Load<engine::Material>(path); }

// The slot is taken by reference and filled on first use, so later calls share the same material.
// A slot that is still empty after a load is tried again on the next call.
Source::MaterialPtr LoadIfMissing(Source::MaterialPtr& slot, const std::string& path) {
    if (!slot) slot = Material(path);
    return slot;
}

const std::string kBGScroll = "Material/UI_AddMove.mat";
const std::string kNodeLine = "Material/UI_UIExpand.mat";
const std::string kUIGray = "Material/UIGray.mat";

// The battle set's folders; "{0}" is the massif type.
const std::string kAssist = "AssistObject";
const std::string kCamp = "UnitPrefab/Camp";
const std::string kDeliver = "UnitPrefab/Deliver";
const std::string kEvaPlus = "UnitPrefab/EvaPlus";
const std::string kMonster = "UnitPrefab/Monster";
const std::string kTower = "UnitPrefab/Tower";
const std::string kWall = "UnitPrefab/Wall";
const std::string kBullet = "BulletPrefab";
const std::string kEarth = "Massifs/Earth/{0}";
const std::string kPlatformFolder = "Massifs/DeployPlatform/DeployPlatform{0}";
const std::string kFootPoints = "FootPoints/{0}";
const std::string kTitles = "Massifs/Titles/{0}";
// This and the next pattern name a single prefab, not a folder, and LoadRoutine reads them with
// Load instead of LoadAll.
const std::string kEva = "Eva/Eva{0}.prefab";
const std::string kPlatform = "DeployPlatform/DeployPlatform{0}.prefab";
// Has no "{0}": one folder serves the different massif types, and CellEffects chooses by template
// name.
const std::string kCellEffects = "Masffects";

} // namespace

std::string Source::Fill(const std::string& pattern, std::int32_t value) {
    std::string out = pattern;
    const std::string number = std::to_string(value);
    // Replaces each "{0}" and goes on searching behind the inserted number, so "Massifs/Earth/{0}"
    // with 3 becomes "Massifs/Earth/3". A pattern without the mark comes back unchanged.
    for (std::size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + number.size())) {
        out.replace(at, 3, number);
    }
    return out;
}

// ---- Public ----

void Source::Public::Load(Callback callBack) {
    for (const char* path : {"Material", "Audio/AudioEffect", "Atlas/UIAtlas.spriteatlas",
                             "Atlas/UIStaticAtlas.spriteatlas", "UIPrefab", "Effects"}) {
        ResourceMgr::AddPreLoadAsset(path);
    }
    ResourceMgr::StartPreLoadSequence([callBack = std::move(callBack)] {
        // The getters are called for their side effect of filling the slots, so the three
        // materials are in place before the callback runs.
        BGScrollMaterial();
        NodeTreeLineMaterial();
        UIGrayMaterial();
        if (callBack) callBack();
    });
}

void Source::Public::Release() {
    // The slots let go of their materials before the folder is released. A getter called after
    // this loads its material again.
    bgScrollMaterial.reset();
    nodeTreeLineMaterial.reset();
    uiGrayMaterial.reset();
    ResourceMgr::Release("Material", true);
    ResourceMgr::Release("Audio/AudioEffect", true);
}

Source::MaterialPtr Source::Public::BGScrollMaterial() { return LoadIfMissing(bgScrollMaterial, kBGScroll); }
Source::MaterialPtr Source::Public::NodeTreeLineMaterial() { return LoadIfMissing(nodeTreeLineMaterial, kNodeLine); }
const engine::GameObject* Source::Find(const std::optional<TemplateMap>& table, const std::string& name) {
    // Null stands for both a table that is not loaded and a name that is not in it. The pointer is
    // borrowed from the table and must not be kept past the set's Release.
    if (!table) return nullptr;
    auto it = table->find(name);
    return it == table->end() ? nullptr : it->second.get();
}

Source::MaterialPtr Source::Public::UIGrayMaterial() { return LoadIfMissing(uiGrayMaterial, kUIGray); }

// ---- Lobby ----

void Source::Lobby::Load(Callback callBack) {
    const std::string music = Battle::MusicFile(Define::Setting::DefaultHomeMusic);
    ResourceMgr::AddPreLoadAsset(HeroPreviewFolder);
    ResourceMgr::AddPreLoadAsset(music);
    // The callback is moved into the closure because the preload may end after Load has returned.
    // The prefab table and the music are set up before it is called.
    ResourceMgr::StartPreLoadSequence([callBack = std::move(callBack)] {
        UnitHeroPreviewPrefabs = Battle::ByName(Templates(HeroPreviewFolder));
        Singleton<AudioSystem>::Dock().LoadMusic(Define::Setting::DefaultHomeMusic);
        if (callBack) callBack();
    });
}

void Source::Lobby::Release() {
    // The table drops its templates and the audio system its music before the resources behind
    // them are released.
    UnitHeroPreviewPrefabs.reset();
    Singleton<AudioSystem>::Dock().UnLoadMusic(Define::Setting::DefaultHomeMusic);
    ResourceMgr::Release(Battle::MusicFile(Define::Setting::DefaultHomeMusic), true);
    ResourceMgr::Release(HeroPreviewFolder, true);
}

// ---- Battle ----

void Source::Battle::Load(Callback callBack, std::int32_t massifType, std::string music) {
    // The arguments are kept in static members because LoadRoutine reads them over many later
    // frames and Release needs the type and music again to name the same paths.
    LoadSourcesCallBack = std::move(callBack);
    curMassifType = massifType;
    curMassifMusic = std::move(music);
    for (const std::string& path : {kAssist, kCamp, kDeliver, kEvaPlus, kMonster, kTower, kWall, kBullet}) {
        ResourceMgr::AddPreLoadAsset(path);
    }
    for (const std::string& pattern : {kEarth, kPlatformFolder, kFootPoints, kTitles, kEva}) {
        ResourceMgr::AddPreLoadAsset(Fill(pattern, curMassifType));
    }
    ResourceMgr::AddPreLoadAsset(kCellEffects);
    ResourceMgr::AddPreLoadAsset(MusicFile(curMassifMusic));
    // The routine starts after the preload, so that its loads find assets already brought in.
    ResourceMgr::StartPreLoadSequence([] { YielderSystem::Start(LoadRoutine()); });
}

// Fills one table or a few materials per step and gives the frame back between steps, so the
// progress bar is drawn while loading. The massif type and music are read from the members after
// each pause, so they must not change until the routine has ended.
engine::Routine Source::Battle::LoadRoutine() {
    MonsterFlushMaterial = Material("Material/MonsterFlush.mat");
    MonsterFlushMaterialNewCp = Material("Material/MonsterFlushNewCp.mat");
    MonsterFlushMaterialNewSp = Material("Material/MonsterFlushNewSp.mat");
    AimDotMaterialDefault = Material("Material/dotMaterial.mat");
    AimDotMaterialRed = Material("Material/dotMaterial_Red.mat");
    MassifAbleMaterial = Material("Material/MassifAble.mat");
    MassifDisableMaterial = Material("Material/MassifDisable.mat");
    co_await engine::NextFrame{};
    LoadingPage::SetProgress(0.1f);
    AssignPrefabs = ByName(Templates(kAssist));
    co_await engine::NextFrame{};
    LoadingPage::SetProgress(0.2f);
    UnitCampPrefabs = ByName(Templates(kCamp));
    co_await engine::NextFrame{};
    LoadingPage::SetProgress(0.3f);
    UnitDeliverPrefabs = ByName(Templates(kDeliver));
    co_await engine::NextFrame{};
    LoadingPage::SetProgress(0.4f);
    UnitEvaPlusPrefabs = EvaPlus(Templates(kEvaPlus));
    co_await engine::NextFrame{};
    LoadingPage::SetProgress(0.5f);
    UnitMonsterPrefabs = ByName(Templates(kMonster));
    co_await engine::NextFrame{};
    LoadingPage::SetProgress(0.6f);
    UnitTowerPrefabs = ByName(Templates(kTower));
    co_await engine::NextFrame{};
    LoadingPage::SetProgress(0.7f);
    UnitWallPrefabs = ByName(Templates(kWall));
    co_await engine::NextFrame{};
    LoadingPage::SetProgress(0.8f);
    // The map theme is the massif type of the battle.
    BulletPrefabs = Bullets(Templates(kBullet), curMassifType);
    co_await engine::NextFrame{};
    LoadingPage::SetProgress(0.9f);
    EarthPrefs = Earth(Templates(Fill(kEarth, curMassifType)));
    co_await engine::NextFrame{};
    // With no templates the table is not assigned. After a Release it then stays without a value,
    // instead of becoming an empty table.
    if (auto feet = Templates(Fill(kFootPoints, curMassifType)); !feet.empty()) FootPointPrefabs = ByName(feet);
    co_await engine::NextFrame{};
    MassifPrefs = Titles(Templates(Fill(kTitles, curMassifType)));
    co_await engine::NextFrame{};
    EnvironmentPrefab = ResourceMgr::Load<engine::GameObject>(Fill(kEva, curMassifType));
    co_await engine::NextFrame{};
    DeployPlatformPrefab = ResourceMgr::Load<engine::GameObject>(Fill(kPlatform, curMassifType));
    co_await engine::NextFrame{};
    MassifEffectPrefs = CellEffects(Templates(kCellEffects), curMassifType);
    co_await engine::NextFrame{};
    if (!curMassifMusic.empty()) Singleton<AudioSystem>::Dock().LoadMusic(curMassifMusic);
    co_await engine::NextFrame{};
    // The pause after this leaves the full bar in place for a frame before the callback takes
    // over.
    LoadingPage::SetProgress(1.f);
    co_await engine::NextFrame{};
    // The member is cleared before the call, so a callback that starts another Load does not have
    // its new callback wiped afterwards.
    Callback done = std::move(LoadSourcesCallBack);
    LoadSourcesCallBack = nullptr;
    if (done) done();
}

void Source::Battle::Release(std::int32_t currentMassifType) {
    // Docking the audio system would create a hub if none existed, so the test keeps a Release
    // during shutdown from bringing one back.
    if (!curMassifMusic.empty() && SingletonHub::HasInstance()) Singleton<AudioSystem>::Dock().UnLoadMusic(curMassifMusic);
    // From here to the material loop the static members give up their references; the folders they
    // came from are released after that.
    AssignPrefabs.reset();
    FootPointPrefabs.reset();
    UnitDeliverPrefabs.reset();
    UnitCampPrefabs.reset();
    UnitMonsterPrefabs.reset();
    UnitTowerPrefabs.reset();
    UnitWallPrefabs.reset();
    UnitEvaPlusPrefabs.reset();
    BulletPrefabs.reset();
    EarthPrefs.reset();
    MassifPrefs.reset();
    EnvironmentPrefab.reset();
    DeployPlatformPrefab.reset();
    MassifEffectPrefs.reset();
    for (MaterialPtr* m : {&MonsterFlushMaterial, &MonsterFlushMaterialNewCp, &MonsterFlushMaterialNewSp,
                           &AimDotMaterialDefault, &AimDotMaterialRed, &MassifAbleMaterial, &MassifDisableMaterial}) {
        m->reset();
    }
    ResourceMgr::Release(MusicFile(curMassifMusic), true);
    for (const std::string& path : {kAssist, kCamp, kDeliver, kEvaPlus, kMonster, kTower, kWall, kBullet}) {
        ResourceMgr::Release(path, true);
    }
    for (const std::string& pattern : {kEarth, kTitles, kFootPoints, kEva}) {
        ResourceMgr::Release(Fill(pattern, curMassifType), true);
    }
    ResourceMgr::Release(Fill(kPlatform, currentMassifType), true);
    ResourceMgr::Release(kCellEffects, true);
    // Cleared after the releases above, which still build their paths from these two members.
    curMassifType = -1;
    curMassifMusic.clear();
    // Comes last, when the tables and materials of this set no longer hold on to their assets.
    engine::Resources::UnloadUnusedAssets();
}

Source::TemplateMap Source::Battle::ByName(const std::vector<Template>& templates) {
    TemplateMap out;
    // A name seen twice keeps the later template.
    for (const auto& t : templates) out[t->name()] = t;
    return out;
}

// Groups templates by the part of the name before the first "-": "Wing-1" and "Wing-2" both go
// under "Wing", and "Wing-1-b" does too. Inside a group the templates keep the order of the input.
std::map<std::string, std::vector<Source::Template>> Source::Battle::EvaPlus(const std::vector<Template>& templates) {
    std::map<std::string, std::vector<Template>> out;
    for (const auto& t : templates) {
        const std::string& name = t->name();
        std::size_t dash = name.find('-');
        // A name without "-" equal to a group key joins that group.
        out[dash == std::string::npos ? name : name.substr(0, dash)].push_back(t);
    }
    return out;
}

// Builds one bullet table for a map theme. A plain name is its own key; a name ending in "mtype"
// is a themed variant stored under its base name. With theme 2, "Fire_2mtype" is stored as "Fire",
// while with theme 3 it is left out. Variant and plain template share that key, so the later one
// in the list is kept.
Source::TemplateMap Source::Battle::Bullets(const std::vector<Template>& templates, std::int32_t mapTheme) {
    static const std::string variant = "mtype";
    const std::string theme = std::to_string(mapTheme);
    TemplateMap out;
    for (const auto& t : templates) {
        const std::string& name = t->name();
        // The length is tested first, because a name shorter than the suffix would make the
        // unsigned subtraction wrap round to a huge offset.
        bool isVariant = name.size() >= variant.size() && name.compare(name.size() - variant.size(), variant.size(), variant) == 0;
        if (!isVariant) {
            out[name] = t;
            continue;
        }
        if (name.find(theme) == std::string::npos) continue;
        // Cuts at the last underscore, so "Ice_Big_2mtype" keeps the key "Ice_Big". A variant
        // without an underscore keeps its full name.
        std::size_t cut = name.rfind('_');
        out[cut == std::string::npos ? name : name.substr(0, cut)] = t;
    }
    return out;
}

std::vector<Source::Template> Source::Battle::Earth(const std::vector<Template>& templates) {
    // Sized to the number of templates and addressed by the number in the name: of four templates,
    // "Ground_2" goes to slot 2. A skipped template or a repeated number leaves some slot null, so
    // users of the list have to expect null entries.
    std::vector<Template> out(templates.size());
    for (const auto& t : templates) {
        auto parts = SplitUnderscore(t->name());
        auto index = parts.size() > 1 ? ToInt(parts[1]) : std::nullopt;
        // The sign is tested before the cast, which would turn -1 into a very large unsigned
        // value. The size is at least 1 inside the loop, so the size() - 1 in the log text cannot
        // wrap.
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= out.size()) {
            engine::log::Warning("Source.Battle: ground template \"{}\" has no index from 0 to {}; skipped", t->name(),
                                 out.size() - 1);
            continue;
        }
        out[static_cast<std::size_t>(*index)] = t;
    }
    return out;
}

// Keyed by the number after the first underscore: "Cell_14" and "Cell_14_b" both give 14, and the
// later one is kept. Being a map, it allows gaps and large numbers, which Earth with its fixed
// list does not.
std::map<std::int32_t, Source::Template> Source::Battle::Titles(const std::vector<Template>& templates) {
    std::map<std::int32_t, Template> out;
    for (const auto& t : templates) {
        auto parts = SplitUnderscore(t->name());
        auto key = parts.size() > 1 ? ToInt(parts[1]) : std::nullopt;
        if (!key) {
            engine::log::Warning("Source.Battle: massif template \"{}\" has no number; skipped", t->name());
            continue;
        }
        out[*key] = t;
    }
    return out;
}

// Keeps one template per effect kind, preferring the one made for the massif type. With type 2 and
// the templates X_1, X_2, X_3 of one kind, X_1 is stored first, X_2 replaces it and X_3 changes
// nothing.
std::map<MapCellEffectGameObject, Source::Template> Source::Battle::CellEffects(const std::vector<Template>& templates,
                                                                                std::int32_t massifType) {
    std::map<MapCellEffectGameObject, Template> out;
    for (const auto& t : templates) {
        auto parts = SplitUnderscore(t->name());
        auto kind = ParseMapCellEffectGameObject(parts[0]);
        // Names whose first part is not a known kind are passed over without a log line, unlike in
        // Earth and Titles.
        if (!kind || *kind == MapCellEffectGameObject::None) continue;
        auto it = out.find(*kind);
        if (it == out.end()) {
            // The first template of a kind is taken whatever its number, so a kind without a
            // template for this massif type still has one to show.
            out.emplace(*kind, t);
        } else if (parts.size() > 1 && ToInt(parts[1]) == massifType) {
            // Reached only when the second part is a number equal to the massif type; a part that
            // is not a number gives an empty optional, which equals no integer.
            it->second = t;
        }
    }
    return out;
}

} // namespace KV
