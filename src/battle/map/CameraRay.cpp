/*
 * Checks for a pointer press on each update and passes it to the map piece under the pointer,
 * giving up silently at the first step that finds nothing.
 */
#include "battle/map/CameraRay.h"

#include "battle/map/SingleMap.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace KV {

CameraRay::CameraRay() { WantUpdate(); }

void CameraRay::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // Cleared first, so that a miss does not leave the previous press's hit in the public field.
    hit = engine::RaycastHit{};
    if (!engine::Physics::Raycast(ray, hit)) return;
    engine::GameObject* target = hit.gameObject();
    if (!target || !target->CompareTag(SingleMap::Tag)) return;
    if (SingleMap* piece = target->GetComponent<SingleMap>()) piece->OnBeClick();
}

} // namespace KV
