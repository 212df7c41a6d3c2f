/*
 * Edits a private copy of an object's mesh, either by pressing vertices down to the underside of
 * boxes or by moving a group of vertices that began at one position. Awake makes the copy, and
 * CreateEditorPoint fills the working lists and the point map from it; the editing methods do
 * nothing without a mesh. positionList holds the unflattened positions: Fix works on a copy of it,
 * while PointMove changes it.
 */
#include "battle/map/ModelMeshEditor2.h"

#include <charconv>
#include <string_view>

#include <fmt/format.h>

#include "battle/map/MeshFilter.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

const glm::vec4 kWhite(1.f, 1.f, 1.f, 1.f);
const glm::vec4 kRed(1.f, 0.f, 0.f, 1.f);

} // namespace

// The text is the key of pointMap, so vertices share a group only when their coordinates print
// alike; (0, 1.5, -2) gives "0,1.5,-2".
std::string ModelMeshEditor2::Vector2String(const glm::vec3& v) { return fmt::format("{},{},{}", v.x, v.y, v.z); }

glm::vec3 ModelMeshEditor2::String2Vector(const std::string& vstr) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = vstr.find(',', start);
        parts.emplace_back(vstr.data() + start, (at == std::string::npos ? vstr.size() : at) - start);
        if (at == std::string::npos) break;
        start = at + 1;
    }
    if (parts.size() < 3) {
        engine::log::Error("String2Vector(\"{}\"): fewer than three parts", vstr);
        return glm::vec3(0.f);
    }
    // Only the first three parts are read, so "1,2,3,4" gives (1, 2, 3).
    float xyz[3];
    for (int i = 0; i < 3; ++i) {
        const std::string_view part = parts[static_cast<std::size_t>(i)];
        const char* last = part.data() + part.size();
        auto [ptr, ec] = std::from_chars(part.data(), last, xyz[i]);
        // The number must fill its whole part: from_chars skips no leading blanks, so "1, 2,3" is
        // refused for the blank before the 2.
        if (part.empty() || ec != std::errc() || ptr != last) {
            engine::log::Error("String2Vector(\"{}\"): \"{}\" is not a number", vstr, part);
            return glm::vec3(0.f);
        }
    }
    return {xyz[0], xyz[1], xyz[2]};
}

void ModelMeshEditor2::Awake() {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) {
        engine::log::Error("ModelMeshEditor2 on \"{}\": no mesh to edit", name());
        return;
    }
    // The copy keeps the edits away from sharedMesh, which other objects may use.
    mesh = std::make_shared<EditableMesh>(*filter->sharedMesh);
    filter->mesh = mesh;
    CreateEditorPoint();
}

void ModelMeshEditor2::OnDestroy() {
    // A mesh that something else has since put into the filter is left there.
    if (MeshFilter* filter = GetComponent<MeshFilter>(); filter && filter->mesh == mesh) filter->mesh.reset();
    mesh.reset();
}

void ModelMeshEditor2::CreateEditorPoint() {
    if (!mesh) return;
    positionList = mesh->vertices;
    uvs = mesh->uv;
    // Colours are counted by texture coordinates, not by vertices, which is why Fix checks each
    // index against both lists.
    meshColors.assign(uvs.size(), kWhite);
    pointMap.clear();
    for (std::size_t i = 0; i < positionList.size(); ++i)
        pointMap[Vector2String(positionList[i])].push_back(static_cast<int>(i));
    Fix(boxColliders);
}

ModelMeshEditor2::Box ModelMeshEditor2::Shifted(const engine::BoxCollider& box) const {
    const engine::Bounds bounds = box.bounds();
    const glm::vec3 p = transform().position();
    const glm::vec3 c = bounds.center, s = bounds.size();
    // With centre (2, 1, 0), size (2, 2, 4) and the object at (1, 0, 0), the bottom is 0, x runs
    // from 0 to 2 and z from -2 to 2.
    return {c.y - s.y / 2 - p.y, c.x - s.x / 2 - p.x, c.x + s.x / 2 - p.x, c.z - s.z / 2 - p.z, c.z + s.z / 2 - p.z};
}

std::vector<int> ModelMeshEditor2::Flatten(const Box& box, std::vector<glm::vec3>& working) const {
    std::vector<int> moved;
    for (const auto& [key, group] : pointMap) {
        for (int index : group) {
            glm::vec3& v = working[static_cast<std::size_t>(index)];
            // The comparisons are strict, so a vertex on a face stays put, and one already lowered
            // to the bottom is not reported again for the same box.
            if (box.bottom < v.y && box.minX < v.x && v.x < box.maxX && box.minZ < v.z && v.z < box.maxZ) {
                v.y = box.bottom;
                moved.push_back(index);
            }
        }
    }
    return moved;
}

void ModelMeshEditor2::Fix(const std::vector<engine::Ref<engine::BoxCollider>>& colliders) {
    if (!mesh || colliders.empty()) return;
    // The boxes share one working copy, so a later box sees what earlier ones lowered.
    // positionList stays as it was, and the next call starts from unflattened positions again.
    std::vector<glm::vec3> working = positionList;
    for (const auto& ref : colliders) {
        const engine::BoxCollider* box = ref.get();
        if (!box) continue;
        for (int index : Flatten(Shifted(*box), working)) {
            const auto i = static_cast<std::size_t>(index);
            if (i < meshColors.size()) meshColors[i] = kRed;
            if (i < uvs.size()) uvs[i] = glm::vec2(0.f);
        }
    }
    mesh->vertices = std::move(working);
    mesh->uv = uvs;
    mesh->colors = meshColors;
    mesh->RecalculateTangents();
    mesh->RecalculateNormals();
}

void ModelMeshEditor2::Fix(const engine::BoxCollider& boxCollider) {
    if (!mesh) return;
    std::vector<glm::vec3> working = positionList;
    // The returned indices are dropped here: this overload changes heights only, not colours or
    // texture coordinates.
    Flatten(Shifted(boxCollider), working);
    mesh->vertices = std::move(working);
    mesh->RecalculateNormals();
}

void ModelMeshEditor2::PointMove(const std::string& pointId, const glm::vec3& position) {
    const std::vector<int>* group = pointMap.get(pointId);
    if (!group || !mesh) return;
    for (int index : *group) positionList[static_cast<std::size_t>(index)] = position;
    mesh->vertices = positionList;
    mesh->RecalculateNormals();
}

} // namespace KV
