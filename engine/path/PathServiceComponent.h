#pragma once
#include <memory>

#include "engine/path/PathService.h"
#include "engine/scene/Component.h"

namespace engine {

// The path service of a scene, set up from the scene's template; its graphs test
// their nodes against the physics world. The service lives as long as the component
// and is enabled while the component is live.
//
// Template properties: "graphs", a list of graphs in index order, each with "name",
// "width", "depth", "nodeSize", "center" ([x, y, z]), "neighbours" (4 or 8),
// "cutCorners", "initialPenalty" and "collision": {"check", "shape" ("Point",
// "Sphere", "Box", "Capsule"), "diameter", "height", "offset", "layers" (layer names)}.
class PathServiceComponent final : public ComponentOf<PathServiceComponent> {
public:
    PathServiceComponent();
    PathServiceComponent(const PathServiceComponent& other);
    ~PathServiceComponent() override;

    PathService& service() { return *service_; }

    void Load(const nlohmann::json& properties) override;

protected:
    void OnEnable() override { service_->SetEnabled(true); }
    void OnDisable() override { service_->SetEnabled(false); }

private:
    std::unique_ptr<PathService> service_;
};

} // namespace engine
