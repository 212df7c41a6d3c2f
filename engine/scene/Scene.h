/*
 * Stores a scene's name, handle and owned root objects; the friend classes edit the root list
 * directly, while other code gets read access.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// One loaded scene: a name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    // Defined in the .cpp file, since destroying roots_ needs the complete GameObject type.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;
    friend class Object;

    std::string name_;
    int handle_;
    // Cleared by SceneManager::UnloadScene before the unloaded handlers run.
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine
