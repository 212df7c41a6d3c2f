/*
 * Compares the handle's world position with the last one seen, starting from Awake, and passes
 * pointId and the local position to onMove on a change.
 */
#include "battle/map/MeshEditorPoint.h"

#include "engine/scene/Transform.h"

namespace KV {

MeshEditorPoint::MeshEditorPoint() { WantUpdate(); }

void MeshEditorPoint::Awake() { lastPosition = transform().position(); }

void MeshEditorPoint::Update() {
    const glm::vec3 now = transform().position();
    if (now == lastPosition) return;
    if (onMove) onMove(pointId, transform().localPosition());
    lastPosition = now;
}

} // namespace KV
