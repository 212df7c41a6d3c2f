/*
 * Checks that the scene templates and layer names of a battle exist under the content's Resources
 * folder and that the templates carry colliders on the expected layers. CheckBattleTemplates goes
 * through the templates of each map theme, then the assist objects, then the layer list. Templates
 * pass through one reader that reports a missing or unusable file and returns an empty optional,
 * so the layer tests run on parsed objects alone. Findings are appended to the caller's list and
 * the walk goes on, so one run can show many of them.
 */
#include "content_check/BattleTemplateCheck.h"

#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

namespace content_check {
namespace {

using Json = nlohmann::json;

// Bench stages the controller lays out, and the spare one after them.
constexpr std::size_t StageCount = 15;

// The template of `file` named `name`, or none with the problem told.
std::optional<Json> Template(const std::filesystem::path& file, const std::string& name, std::vector<std::string>& problems) {
    std::ifstream in(file);
    if (!in) {
        problems.push_back("no template " + file.generic_string());
        return std::nullopt;
    }
    // With exceptions switched off, malformed text gives a discarded value instead of a throw. The
    // object test matters as well: value() below throws on anything that is not an object.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problems.push_back("template " + file.generic_string() + " is no JSON object");
        return std::nullopt;
    }
    // A wrong name is reported, yet the document is still returned, so its layers and colliders
    // get checked in the same run.
    if (doc.value("name", std::string()) != name)
        problems.push_back("template " + file.generic_string() + " is not named " + name);
    return doc;
}

// Matches a part of the type name, so "BoxCollider" and "MeshCollider" both count. A node without
// a component array has no collider.
bool HasCollider(const Json& node) {
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const Json& c : *it)
            if (c.is_object() && c.value("type", std::string()).find("Collider") != std::string::npos) return true;
    return false;
}

// The node itself or one of its descendants stands on `layer` with a collider.
bool HitOn(const Json& node, const std::string& layer) {
    // Layer and collider must sit on the same node: a collider on a child of another layer does
    // not make its parent count.
    if (node.value("layer", std::string()) == layer && HasCollider(node)) return true;
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const Json& child : *it)
            if (child.is_object() && HitOn(child, layer)) return true;
    return false;
}

} // namespace

void CheckBattleTemplates(const std::filesystem::path& contentRoot, const std::set<std::int32_t>& themes,
                          std::int32_t maxGround, std::vector<std::string>& problems) {
    const std::filesystem::path resources = contentRoot / "Resources";
    for (std::int32_t theme : themes) {
        const std::string t = std::to_string(theme);
        // The upper bound is included: a highest ground value of 3 asks for Earth_0 to Earth_3.
        for (std::int32_t i = 0; i <= maxGround; ++i) {
            const std::string name = "Earth_" + std::to_string(i);
            const auto doc = Template(resources / "Massifs" / "Earth" / t / (name + ".prefab.json"), name, problems);
            if (doc && !HitOn(*doc, "Earth"))
                problems.push_back("ground " + t + "/" + name + ": nothing on the layer Earth with a collider");
        }
        // The pieces an edit moves (appearances 2 to 5): dragged over as ground, and
        // picked up by a part on the layer EvaObjBox.
        for (std::int32_t a = 2; a <= 5; ++a) {
            const std::string name = "Title_" + std::to_string(a);
            const auto doc = Template(resources / "Massifs" / "Titles" / t / (name + ".prefab.json"), name, problems);
            if (!doc) continue;
            // The two tests are independent, so a piece lacking both parts gets two findings.
            if (!HitOn(*doc, "Earth"))
                problems.push_back("terrain piece " + t + "/" + name + ": nothing on the layer Earth with a collider");
            if (!HitOn(*doc, "EvaObjBox"))
                problems.push_back("terrain piece " + t + "/" + name +
                                   ": nothing on the layer EvaObjBox with a collider; the piece cannot be picked up");
        }
        const std::string platform = "DeployPlatform" + t;
        if (const auto doc = Template(resources / "DeployPlatform" / (platform + ".prefab.json"), platform, problems)) {
            const Json stages = doc->value("children", Json::array());
            // Counts direct children of the platform alone, without the descent HitOn makes. A
            // stage needs the layer, a collider of its own and at least two children.
            std::size_t good = 0;
            for (const Json& stage : stages)
                if (stage.is_object() && stage.value("layer", std::string()) == "ControllerCache" && HasCollider(stage) &&
                    stage.value("children", Json::array()).size() >= 2)
                    ++good;
            // More stages than needed are accepted; 14 good ones are reported as 14 with 15
            // needed.
            if (good < StageCount)
                problems.push_back(platform + ": " + std::to_string(good) + " bench stages on the layer ControllerCache, " +
                                   std::to_string(StageCount) + " needed");
        }
    }
    // The returned document is dropped: for these markers it is enough that the file exists,
    // parses as an object and has the right name, which Template reports by itself.
    for (const char* name : {"SelectMassifHandle", "AssignTowerObject", "AssignDenyObject", "ConbineSign"})
        Template(resources / "AssistObject" / (std::string(name) + ".prefab.json"), name, problems);
    for (const char* name : {"SelectUnitHandle", "SelectEnemyHandle"}) {
        const auto doc = Template(resources / "AssistObject" / (std::string(name) + ".prefab.json"), name, problems);
        if (doc && !HitOn(*doc, "SelectHandle"))
            problems.push_back(std::string(name) + ": nothing on the layer SelectHandle with a collider");
    }
    std::ifstream in(resources / "Layers.json");
    // A missing file gives a null value and a malformed one a discarded value. Neither is an
    // object, so the set of names stays empty and all six layers are reported.
    const Json layers = in ? Json::parse(in, nullptr, false) : Json();
    std::set<std::string> named;
    if (layers.is_object() && layers.contains("Layers") && layers["Layers"].is_object())
        for (const auto& [index, value] : layers["Layers"].items())
            if (value.is_string()) named.insert(value.get<std::string>());
    for (const char* layer : {"Unit", "Earth", "EvaObjBox", "SelectHandle", "ControllerCache", "AimPlane"})
        if (!named.count(layer)) problems.push_back(std::string("Layers.json: no layer named ") + layer);
}

} // namespace content_check
