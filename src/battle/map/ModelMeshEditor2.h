#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "battle/map/EditableMesh.h"
#include "battle/map/MeshFilter.h"
#include "core/collections/OrderedMap.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KV {


// Gives its object a private copy of the object's mesh, groups the vertices that
// share a position, and flattens every vertex inside a set of boxes down to the
// bottom of its box (painting it red and clearing its texture coordinates). Whole
// groups of vertices can be moved to a new place.
class ModelMeshEditor2 : public engine::ComponentOf<ModelMeshEditor2> {
public:
    static std::string Vector2String(const glm::vec3& v);
    // (0, 0, 0) and a log line for a text that is not three numbers separated by ",".
    static glm::vec3 String2Vector(const std::string& vstr);

    void CreateEditorPoint();
    void Fix(const std::vector<engine::Ref<engine::BoxCollider>>& colliders);
    void Fix(const engine::BoxCollider& boxCollider);
    void PointMove(const std::string& pointId, const glm::vec3& position);

    std::shared_ptr<EditableMesh> mesh;
    std::vector<glm::vec3> positionList;
    std::vector<engine::Ref<engine::BoxCollider>> boxColliders;
    OrderedMap<std::string, std::vector<int>> pointMap;
    std::vector<glm::vec4> meshColors;
    std::vector<glm::vec2> uvs;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Box {
        float bottom, minX, maxX, minZ, maxZ;
    };
    Box Shifted(const engine::BoxCollider& box) const;
    // Flattens the vertices of `working` inside the box; returns the indices it moved.
    std::vector<int> Flatten(const Box& box, std::vector<glm::vec3>& working) const;
};

} // namespace KV
