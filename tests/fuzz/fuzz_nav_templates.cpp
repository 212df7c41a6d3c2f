// The navigation-mesh components' template entries, as a template names them: the
// bytes are the JSON entry of one "NavMeshService", "NavMeshAgent" or
// "NavMeshObstacle" (the first byte picks which), loaded through the component
// registry. A value of the wrong kind may throw (the template loader reports it); any
// other entry loads. The entry's service then builds the battlefield's ground, an
// agent walks it past the entry's obstacle for a second of fixed steps, and every
// position stays a finite point on the field. A refused build says why in the log.
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "fuzz/FuzzSupport.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The battlefield's ground: 14 x 24 cells of 1.0 x 1.5 around the origin.
NavMeshGeometry Field() {
    NavMeshGeometry g;
    for (int row = 0; row < 24; ++row) {
        for (int column = 0; column < 14; ++column) {
            const float x = -7.f + static_cast<float>(column);
            const float z = -18.f + static_cast<float>(row) * 1.5f;
            g.AddQuad({glm::vec3(x, 0.f, z), glm::vec3(x + 1.f, 0.f, z), glm::vec3(x + 1.f, 0.f, z + 1.5f),
                       glm::vec3(x, 0.f, z + 1.5f)},
                      true);
        }
    }
    return g;
}

// The component of that type loaded from the entry on a new object, or null when the
// entry threw.
template <typename T>
T* Loaded(const char* type, const nlohmann::json& entry, bool use) {
    auto made = ComponentRegistry::Instance().Create(type);
    fuzz::Check(made != nullptr, std::string("nav templates: no component \"") + type + "\"");
    if (use) {
        try {
            made->Load(entry);
        } catch (const nlohmann::json::exception&) {
            return nullptr;
        }
    }
    return static_cast<T*>(GameObject::Create(type)->AddComponent(std::move(made)));
}

bool OnField(const glm::vec3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::fabs(p.x) <= 8.f &&
           std::fabs(p.z) <= 19.f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    if (size == 0) return 0;
    const int pick = data[0] % 3;
    const nlohmann::json entry = nlohmann::json::parse(fuzz::Text(data + 1, size - 1), nullptr, false);
    if (!entry.is_object()) return 0;
    testing_support::ResetEngineState();
    RegisterNavComponents();
    Time::setFixedDeltaTime(0.02f);

    auto* service = Loaded<NavMeshService>("NavMeshService", entry, pick == 0);
    if (!service) return 0;
    {
        log::Capture capture;
        if (!service->Build(Field())) {
            fuzz::Check(!capture.LinesAtOrAbove(spdlog::level::err).empty(),
                        "nav templates: a build was refused without an error line");
            testing_support::ResetEngineState();
            return 0;
        }
    }
    auto* obstacle = Loaded<NavMeshObstacle>("NavMeshObstacle", entry, pick == 2);
    auto* agent = Loaded<NavMeshAgent>("NavMeshAgent", entry, pick == 1);
    if (obstacle) obstacle->transform().SetPosition(glm::vec3(0.f, 0.f, 0.f));
    if (agent) {
        agent->Warp(glm::vec3(0.f, 0.15f, -15.f));
        agent->SetDestination(glm::vec3(0.f, 0.f, 15.f));
    }
    for (int i = 0; i < 50; ++i) {
        Application::Instance().Frame(0.02f);
        if (!agent) continue;
        fuzz::Check(OnField(agent->transform().position()), "nav templates: the agent left the field");
        fuzz::Check(std::isfinite(glm::length(agent->velocity())), "nav templates: the agent's velocity is no number");
    }
    if (agent) {
        for (const auto& c : agent->corners()) fuzz::Check(OnField(c), "nav templates: a corner off the field");
    }
    testing_support::ResetEngineState();
    return 0;
}
