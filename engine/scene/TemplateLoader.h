#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;

// Reads our template format (NAME.prefab.json) into a detached template tree:
//
//   { "name": "Tower", "active": true, "layer": "Unit" or 8, "tag": "T",
//     "transform": { "type": "Transform", "position": [x,y,z],
//                    "rotation": [x,y,z] degrees or [x,y,z,w], "scale": [x,y,z] },
//     "components": [ { "type": "BoxCollider", "enabled": true, ...settings } ],
//     "children": [ { ...the same... } ] }
//
// Every key is optional. Component and transform kinds come from ComponentRegistry;
// an unknown kind, an unknown layer name or a bad setting is logged with the file and
// the object's path and skipped. A file that does not parse gives null.
class TemplateLoader {
public:
    static std::unique_ptr<GameObject> Parse(const nlohmann::json& document, const std::string& source);
    static std::unique_ptr<GameObject> LoadFile(const std::filesystem::path& file);
};

} // namespace engine
