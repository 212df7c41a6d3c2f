#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/hub/ASingleton.h"
#include "engine/scene/AsyncOperation.h"

namespace KV {

// Loads and unloads scenes by name and calls the requesters back once the engine
// reports the named scene loaded (or unloaded). Callbacks for one name run in the
// order they were registered and are then forgotten.
class KVSceneLoader : public TSingleton<KVSceneLoader> {
public:
    using Callback = std::function<void()>;

    ~KVSceneLoader() override;

    void OnInit() override;
    void OnDispose() override;

    // Starts an asynchronous load (added to the open scenes when `additive`, else
    // replacing them); the flows read the returned operation's progress.
    std::shared_ptr<engine::AsyncOperation> LoadAsync(const std::string& name, Callback callback = {},
                                                      bool additive = false);
    void Load(const std::string& name, Callback callback = {}, bool additive = false);
    // Null when no loaded scene has the name (the callback then waits).
    std::shared_ptr<engine::AsyncOperation> UnloadAsync(const std::string& name, Callback callback = {});
    void Unload(const std::string& name, Callback callback = {});

    std::size_t WaitingLoads(const std::string& name) const;
    std::size_t WaitingUnloads(const std::string& name) const;

private:
    static void Add(std::map<std::string, std::vector<Callback>>& map, const std::string& name, Callback callback);
    static void Run(std::map<std::string, std::vector<Callback>>& map, const std::string& name);
    void StopListening();

    std::map<std::string, std::vector<Callback>> LoadActionList;
    std::map<std::string, std::vector<Callback>> UnloadActionList;
    std::vector<int> handlers_;
};

} // namespace KV
