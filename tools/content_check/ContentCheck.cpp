#include "content_check/ContentCheck.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/define/Define.h"
#include "core/hub/SingetonHub.h"
#include "data/tables/ConfigSystem.h"
#include "data/tables/combat/BuffTriggerVODictionary.h"
#include "data/tables/combat/BuffVODictionary.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/combat/HeroSkillVODictionary.h"
#include "data/tables/combat/SkillVODictionary.h"
#include "data/tables/effect/EffectVODictionary.h"
#include "data/tables/effect/SoundEffectVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/modify/ModifyVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Application.h"
#include "engine/platform/Paths.h"

namespace content_check {
namespace {

using KV::Singeton;

// Ids the game's code names directly.
const std::vector<std::int32_t> kFixedWall = {1};
const std::vector<std::int32_t> kAssistants = {30000, 30001, 30010, 30011};
const std::vector<std::int32_t> kFixedBuffs = {1071, 9981, 1112970, 1122970, 11021010};
const std::vector<std::int32_t> kFixedEffects = {15,  230,  8,    231,  3013, 3018, 3019, 100, 101,
                                                 102, 103,  3007, 3008, 3009, 3010, 3011, 3012};
const std::vector<std::int32_t> kFixedTexts = {940001, 940210, 910006, 910007, 910008, 910009,
                                               900095, 900096, 900097, 900098, 900706, 900707, 900708};

class Checker {
public:
    explicit Checker(Report& report) : report_(report) {}

    void Run() {
        auto& units = Singeton<KV::UnitVODictionary>::Dock().m_MapUnitVO;
        auto& bullets = Singeton<KV::BulletVODictionary>::Dock().m_MapBulletVO;
        auto& skills = Singeton<KV::SkillVODictionary>::Dock().m_MapSkillVO;
        auto& buffs = Singeton<KV::BuffVODictionary>::Dock().m_MapBuffVO;
        auto& triggers = Singeton<KV::BuffTriggerVODictionary>::Dock().m_MapBuffTriggerVO;
        auto& unitSkills = Singeton<KV::HeroSkillVODictionary>::Dock().m_MapSkillVO;
        auto& edits = Singeton<KV::ModifyVODictionary>::Dock();
        auto& effects = Singeton<KV::EffectVODictionary>::Dock().m_EffectVOMap;
        auto& sounds = Singeton<KV::SoundEffectVODictionary>::Dock().m_AeVOMap;
        auto& language = Singeton<KV::LanguageVODictionary>::Dock();
        static const std::map<std::int32_t, KV::LanguageVO> none;
        const auto& texts = language.m_MapLanguageVO ? *language.m_MapLanguageVO : none;

        report_.records = static_cast<int>(units.size() + bullets.size() + skills.size() + buffs.size() +
                                           triggers.size() + unitSkills.size() + edits.m_IDMapModifyVOs.size() +
                                           effects.size() + sounds.size() + texts.size());

        for (const auto& [id, u] : units) {
            const std::string at = Where("Unit.json", "unit", id);
            Ref(at, "bullet", u.Bullet, bullets, true);
            Ref(at, "next level unit", u.NextLv, units, true);
            for (int b : u.Buff) Ref(at, "buff", b, buffs);
            for (int s : u.UnitSkill) Ref(at, "unit skill", s, unitSkills);
            for (int t : {u.Name, u.TypeName, u.Describe, u.Synopsis}) Ref(at, "text", t, texts, true);
        }
        for (const auto& [id, b] : bullets) {
            const std::string at = Where("Bullet.json", "bullet", id);
            Kind(at, "bullet type", b.Type, 0, 6);
            for (int s : b.Skill) Ref(at, "skill", s, skills);
            for (int e : b.Effect) Ref(at, "effect", e, effects);
            for (int s : b.Sound) Ref(at, "sound", s, sounds);
        }
        for (const auto& [id, s] : skills) {
            const std::string at = Where("Skill.json", "skill", id);
            Kind(at, "skill type", s.Type, 0, 8);
            if (s.Type == 1 || s.Type == 4) Ref(at, "buff", s.Value, buffs);
        }
        for (const auto& [id, b] : buffs) {
            const std::string at = Where("Buff.json", "buff", id);
            Kind(at, "buff type", b.Type, 0, 3);
            for (int t : b.Trigger) Ref(at, "buff trigger", t, triggers);
            for (int e : b.Effect) Ref(at, "effect", e, effects);
        }
        for (const auto& [id, t] : triggers) {
            const std::string at = Where("BuffTrigger.json", "buff trigger", id);
            Kind(at, "occasion", t.ActivateOccasion, 0, 5);
            Ref(at, "bullet", t.Bullet, bullets, true);
        }
        for (const auto& [id, s] : unitSkills) {
            const std::string at = Where("UnitSkill.json", "unit skill", id);
            for (int t : {s.Name, s.Describe}) Ref(at, "text", t, texts, true);
        }
        for (const auto& [id, e] : edits.m_IDMapModifyVOs) {
            const std::string at = Where("AbilityEdit.json", "edit", id);
            if (!KV::ModifyVODictionary::KnownPhrase(e.Phrase)) Problem(at + ": phrase " + std::to_string(e.Phrase) + " names no field");
            Kind(at, "edit type", e.EditType, 1, 4);
            switch (e.Kind()) {
                case 1: Ref(at, "unit", e.DataID, units); break;
                case 2: Ref(at, "bullet", e.DataID, bullets); break;
                case 3: Ref(at, "skill", e.DataID, skills); break;
                case 4: Ref(at, "buff", e.DataID, buffs); break;
                case 5: Ref(at, "buff trigger", e.DataID, triggers); break;
                case 6: Ref(at, "unit skill", e.DataID, unitSkills); break;
                default: break;
            }
            // Edits that put an id into a record must name a record that exists.
            if (e.EditType == KV::ModifyVO::Add || e.EditType == KV::ModifyVO::Set) {
                const int arg = e.WholeArg();
                switch (e.Phrase) {
                    case 1010: case 5030: Ref(at, "bullet", arg, bullets, true); break;
                    case 1020: Ref(at, "unit skill", arg, unitSkills); break;
                    case 2100: Ref(at, "skill", arg, skills); break;
                    case 2160: case 4070: Ref(at, "effect", arg, effects); break;
                    case 4060: Ref(at, "buff trigger", arg, triggers); break;
                    default: break;
                }
            }
        }
        for (const auto& [id, s] : sounds)
            if (s.FileName.empty()) Problem(Where("Sound.json", "sound", id) + ": no file name");
        for (const auto& [id, t] : texts) {
            if (t.CS.empty() || t.CH.empty() || t.EN.empty() || t.JP.empty())
                Problem(Where("Language.json", "text", id) + ": a column is empty");
        }

        // The ids the game's constants and code name.
        const std::string code = "the game's constants";
        std::vector<std::int32_t> namedUnits = KV::Define::Setting::DefaultDeployMillitery;
        for (auto list : {KV::Define::Setting::DefaultDeployBuildings, KV::Define::Setting::DefaultDeploySkillDelivers,
                          kFixedWall, kAssistants})
            namedUnits.insert(namedUnits.end(), list.begin(), list.end());
        namedUnits.push_back(KV::Define::Setting::InitMainCamp);
        namedUnits.push_back(KV::Define::Setting::DefaultLevelUpHero);
        if (KV::Define::Setting::DefaultDeployHero != -1) namedUnits.push_back(KV::Define::Setting::DefaultDeployHero);
        for (int u : namedUnits) Ref(code, "unit", u, units);
        for (int b : kFixedBuffs) Ref(code, "buff", b, buffs);
        for (int e : kFixedEffects) Ref(code, "effect", e, effects);
        for (int t : kFixedTexts) Ref(code, "text", t, texts);
    }

private:
    static std::string Where(const char* file, const char* what, std::int32_t id) {
        return std::string(file) + ": " + what + " " + std::to_string(id);
    }
    void Problem(std::string line) { report_.problems.push_back(std::move(line)); }

    // A reference `id` from `at` to a record of `table`; 0 means "none" where allowed.
    template <typename Map>
    void Ref(const std::string& at, const char* what, std::int32_t id, const Map& table, bool zeroIsNone = false) {
        if (zeroIsNone && id == 0) return;
        if (!table.count(id)) Problem(at + ": " + what + " " + std::to_string(id) + " does not resolve");
    }
    void Kind(const std::string& at, const char* what, std::int32_t value, std::int32_t low, std::int32_t high) {
        if (value < low || value > high)
            Problem(at + ": " + what + " " + std::to_string(value) + " is not one of " + std::to_string(low) +
                    " to " + std::to_string(high));
    }

    Report& report_;
};

} // namespace

// A throw-away persistent folder: loading the language table writes the device
// preference "Language", which must not reach the developer's own preferences.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device rd;
        std::error_code ec;
        const auto base = std::filesystem::temp_directory_path(ec);
        do path_ = base / ("bastion-content-check-" + std::to_string(rd()));
        while (!std::filesystem::create_directories(path_, ec) && !ec);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

Report Check(const std::filesystem::path& contentRoot) {
    Report report;
    ScratchFolder scratch;
    engine::Paths::SetPackagedFolder(contentRoot);
    engine::Paths::SetPersistentFolder(scratch.Path());
    Singeton<KV::BuffVODictionary>::Dock();
    Singeton<KV::BulletVODictionary>::Dock();
    Singeton<KV::SkillVODictionary>::Dock();
    Singeton<KV::UnitVODictionary>::Dock();
    Singeton<KV::HeroSkillVODictionary>::Dock();
    Singeton<KV::LanguageVODictionary>::Dock();
    Singeton<KV::ModifyVODictionary>::Dock();
    Singeton<KV::BuffTriggerVODictionary>::Dock();
    Singeton<KV::EffectVODictionary>::Dock();
    Singeton<KV::SoundEffectVODictionary>::Dock();

    for (int frame = 0; frame < 60 && !KV::ConfigSystem::EveryTableSettled(); ++frame)
        engine::Application::Instance().Frame(1.f / 60.f);
    const auto tables = KV::ConfigSystem::Tables();
    report.tables = static_cast<int>(tables.loaded.size() + tables.failed.size());
    for (const std::string& name : tables.loading) report.problems.push_back(name + ": still loading");
    for (const std::string& failure : tables.failed) report.problems.push_back(failure);

    Checker(report).Run();
    engine::Paths::Reset();
    return report;
}

} // namespace content_check
