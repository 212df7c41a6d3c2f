#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Transform;

enum class LoadSceneMode { Single, Additive };

// The loaded scenes and the frame work of the scene graph: component updates, delayed
// destruction and the freeing of destroyed objects. A scene is a template: loading
// "Battle" clones the children of the template the scene source gives for "Battle".
//
// Frame hooks: component Update() and due delayed destroys at FrameOrder::Scene, scene
// load steps right after; LateUpdate() and the freeing of destroyed objects at the very
// end of the frame (EndOfFrameOrder).
class SceneManager {
public:
    static constexpr int EndOfFrameOrder = 1000;
    using SceneSource = std::function<std::shared_ptr<const GameObject>(const std::string& sceneName)>;
    using LoadedHandler = std::function<void(Scene&, LoadSceneMode)>;
    using UnloadedHandler = std::function<void(Scene&)>;

    static SceneManager& Instance();
    // Destroys every scene and object and forgets handlers, source and hooks (tests,
    // fresh boots).
    static void Reset();

    Scene& GetActiveScene();
    void SetActiveScene(Scene& scene);
    // Loaded scenes in load order, without the persistent one.
    std::vector<Scene*> LoadedScenes() const;
    Scene* GetSceneByName(const std::string& name) const;
    // The scene of objects kept across loads ("DontDestroyOnLoad").
    Scene& PersistentScene();

    // Where scene templates come from (the resource store sets it).
    void SetSceneSource(SceneSource source) { source_ = std::move(source); }
    // Loads at once.
    Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over the next frames: progress climbs to 0.9 over `loadFrames` frames, then
    // (when activation is allowed) the scene is made on the next frame: the old scenes
    // go (single mode), the loaded handlers run, then the operation's callbacks.
    // Loads run one at a time in request order.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads on the next frame; null when no loaded scene has the name.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    int loadFrames = 2;

    int AddSceneLoaded(LoadedHandler handler);
    int AddSceneUnloaded(UnloadedHandler handler);
    void RemoveHandler(int id);

    // Objects destroyed this frame are freed at the end of it; this frees them now.
    void FlushDestroyed();
    std::size_t PendingDestroyCount() const { return graveyardObjects_.size() + graveyardComponents_.size(); }

    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

private:
    friend class GameObject;
    friend class Component;
    friend class Object;
    friend class Transform;

    SceneManager();
    struct Load {
        std::string name;
        LoadSceneMode mode;
        bool unload = false;
        int frames = 0;
        std::shared_ptr<AsyncOperation> op;
    };
    struct Delayed {
        Ref<Object> target;
        float due;
    };
    struct Handler {
        int id;
        LoadedHandler loaded;
        UnloadedHandler unloaded;
    };

    void FrameUpdate();
    void FrameEnd();
    void StepLoads();
    Scene& MakeScene(const std::string& name);
    void Populate(Scene& scene);
    void UnloadScene(Scene& scene);
    void RegisterCallbacks(Component& component);
    void Bury(std::unique_ptr<GameObject> go);
    void Bury(std::unique_ptr<Component> component);
    void DestroyLater(Ref<Object> target, float delay);
    // placement: 0 keep local under the parent (or world as a root), 1 keep world,
    // 2 at the given world position and rotation.
    GameObject* Clone(const GameObject& original, Scene* scene, Transform* parent, int placement,
                      const Vector3* position, const Quaternion* rotation);

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    int nextHandle_ = 1;
    SceneSource source_;
    std::deque<Load> loads_;
    std::vector<Handler> handlers_;
    int nextHandler_ = 1;
    std::vector<Ref<Component>> updaters_;
    std::vector<Ref<Component>> lateUpdaters_;
    std::vector<Delayed> delayed_;
    std::vector<std::unique_ptr<GameObject>> graveyardObjects_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    std::vector<int> hooks_;
};

} // namespace engine
