#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace KV {

// The component of the first scene that brings the game up: environment, the
// loading overlay and the framework services when it is created; then, before its
// first frame, the public resources, half a second, the store, the tables and data
// services in their fixed order, and the init flow.
class Bootstrap : public engine::ComponentOf<Bootstrap> {
public:
    static inline const std::string LoadingText = "Now Loading";
    static constexpr float StoreDelay = 0.5f;

    // One service of the start-up order: its name and how it is reached and activated.
    struct Step {
        std::string name;
        std::function<void()> activate;
    };
    // The framework services activated when the component is created.
    static std::vector<Step> FrameworkServices();
    // The table and data services activated once the store is open, in order.
    static std::vector<Step> DataServices();

    Bootstrap();
    // A copy starts its own sequence.
    Bootstrap(const Bootstrap& other) : ComponentOf(other) {}

    void Awake() override;
    void Update() override;

    // Where the start-up stands (tests, diagnostics).
    enum class Stage { Created, LoadingPublic, WaitingStore, OpeningStore, Done };
    Stage stage() const { return stage_; }

private:
    void Begin();
    void OnPublicLoaded();
    void OpenStore();
    void OnStoreOpen();
    // Runs the steps; a step without an activation is listed in the log as missing.
    static void Activate(const std::vector<Step>& steps, const char* group);

    bool started_ = false;
    Stage stage_ = Stage::Created;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace KV
