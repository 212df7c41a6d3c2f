/*
 * Ties the effect table to the template files on disk, in both directions through the effect
 * factory. The first pass walks the kinds the factory builds and opens each one's template; the
 * second walks the effect records and looks for kinds the factory does not build. Both append
 * lines to the caller's list, and neither stops at a problem.
 */
#include "content_check/EffectTemplateCheck.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "battle/combat/effects/EffectFactory.h"
#include "battle/combat/effects/EffectType.h"

namespace content_check {
namespace {

// Empty when the kind's template is there and named after it, else the problem.
std::string TemplateProblem(const std::filesystem::path& folder, const std::string& kind) {
    const std::filesystem::path file = folder / (kind + ".prefab.json");
    std::ifstream in(file);
    if (!in) return "no template " + file.generic_string();
    // With exceptions off, malformed text yields a discarded value instead of a throw, so one
    // broken template becomes a line and the other kinds are still checked.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return "template " + file.generic_string() + " is no JSON object";
    if (doc.value("name", std::string()) != kind) return "template " + file.generic_string() + " is not named " + kind;
    return {};
}

} // namespace

void CheckEffectTemplates(const std::filesystem::path& contentRoot, const std::map<std::int32_t, KV::EffectVO>& effects,
                          std::vector<std::string>& problems) {
    const std::filesystem::path folder = contentRoot / "Resources" / "Effects";
    for (const auto& [type, name] : KV::EnumNames<KV::EffectType>::Values()) {
        if (!KV::EffectFactory::IsBuilt(type)) continue;
        if (std::string p = TemplateProblem(folder, name); !p.empty()) problems.push_back("effect kind " + std::string(name) + ": " + p);
    }
    for (const auto& [id, vo] : effects) {
        const auto type = static_cast<KV::EffectType>(vo.EffectID);
        if (!KV::EffectFactory::IsBuilt(type))
            problems.push_back("Effect.json: effect " + std::to_string(id) + ": effect kind " + std::to_string(vo.EffectID) +
                               " is not one the game builds");
    }
}

} // namespace content_check
