#pragma once
#include <functional>

namespace engine {
class GameObject;
}

namespace KV {

// Where a component's scene object goes when the component is given another one: the
// scene-object pool installs its hand-back at start-up; until one is installed the
// object is destroyed.
struct SceneObjectReturn {
    using Handler = std::function<void(engine::GameObject&)>;
    static void Set(Handler handler);
    static void Recycle(engine::GameObject& go);
};

} // namespace KV
