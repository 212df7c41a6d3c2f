/*
 * Computes on each update the matrix that takes world points into the object's box and writes it
 * to the mesh's shared material. The first enabling also asks the main camera for a depth texture.
 */
#include "battle/combat/scripts/CubeProjector.h"

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "data/model/Model.h"
#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace KV {

void CubeProjector::OnEnable() {
    // Later enablings skip the camera, so the warning below appears at most once per component.
    if (started_) return;
    started_ = true;
    if (engine::Camera* main = Model::MainCamera())
        main->depthTextureMode |= 1;  // depth
    else
        engine::log::Warning("CubeProjector on \"{}\": no main camera to render depth", gameObject().name());
}

void CubeProjector::Update() {
    auto* box = GetComponent<engine::BoxCollider>();
    if (!box) return;
    // Only the x size counts: a collider 4 wide gives a box from -2 to 2 on every axis.
    m_size = box->size().x * 0.5f;
    m_nearClip = -m_size;
    m_farClip = m_size;
    m_aspect = 1.f;
    m_worldToProjector =
        glm::ortho(-m_size, m_size, -m_size, m_size, m_nearClip, m_farClip) * transform().worldToLocalMatrix();
    auto* mesh = GetComponent<engine::MeshRenderer>();
    std::shared_ptr<engine::Material> material = mesh ? mesh->sharedMaterial() : nullptr;
    if (!material) return;
    std::vector<engine::Vector4> columns;
    for (int c = 0; c < 4; ++c) columns.push_back(m_worldToProjector[c]);
    material->SetVectorArray(MatrixProperty, std::move(columns));
}

} // namespace KV
