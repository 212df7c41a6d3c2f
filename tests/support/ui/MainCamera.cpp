/*
 * Builds the camera through the render headers and hands back only its scene object, with the tag,
 * position and orthographic size already set for the caller.
 */
#include "support/ui/MainCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace testing_support {

engine::GameObject* MakeMainCamera(const engine::Vector3& position, float orthographicSize) {
    auto* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition(position);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = orthographicSize;
    return go;
}

} // namespace testing_support
