#pragma once
#include <memory>

#include "engine/resources/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace KV {

// Feeds a box-shaped decal material with the transform from world points into its
// box (its object's box collider): an orthographic box of half the collider's width
// on every axis. The matrix goes to "_WorldToProjector" of the object's mesh
// material as its four columns.
class CubeProjector : public engine::ComponentOf<CubeProjector> {
public:
    static constexpr const char* MatrixProperty = "_WorldToProjector";

    CubeProjector() { WantUpdate(); }
    CubeProjector(const CubeProjector& other) : ComponentOf(other) {}

    std::shared_ptr<engine::Material> m_mineMat;
    float m_size = 0.f;
    float m_nearClip = 0.f;
    float m_farClip = 0.f;
    float m_aspect = 1.f;
    engine::Matrix4x4 m_worldToProjector{1.f};

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool started_ = false;
};

} // namespace KV
