/*
 * Turns the engine's scene events into callbacks for single requests. The load and unload methods
 * file a callback under the scene's name and then start the engine's operation; the handlers added
 * in OnInit run and drop whatever waits under the reported name. OnInit must have run before any
 * callback can arrive.
 */
#include "core/hub/KVSceneLoader.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace KV {

KVSceneLoader::~KVSceneLoader() { StopListening(); }

void KVSceneLoader::OnInit() {
    auto& scenes = engine::SceneManager::Instance();
    // Both handlers capture this, so their ids are kept for StopListening to remove before the
    // object goes away.
    handlers_.push_back(scenes.AddSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode) { Run(LoadActionList, scene.name()); }));
    handlers_.push_back(scenes.AddSceneUnloaded([this](engine::Scene& scene) { Run(UnloadActionList, scene.name()); }));
}

void KVSceneLoader::OnDispose() {
    StopListening();
    LoadActionList.clear();
    UnloadActionList.clear();
    ASingleton::OnDispose();
}

void KVSceneLoader::StopListening() {
    for (int id : handlers_) engine::SceneManager::Instance().RemoveHandler(id);
    // Emptying the list lets OnDispose and the destructor both come here without removing a
    // handler twice.
    handlers_.clear();
}

std::shared_ptr<engine::AsyncOperation> KVSceneLoader::LoadAsync(const std::string& name, Callback callback,
                                                                 bool additive) {
    // Filed before the load starts, so that the callback is already in place whenever the engine
    // reports the scene.
    if (callback) Add(LoadActionList, name, std::move(callback));
    return engine::SceneManager::Instance().LoadSceneAsync(
        name, additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
}

void KVSceneLoader::Load(const std::string& name, Callback callback, bool additive) {
    // The order matters even more here: a load that completes inside the call would otherwise find
    // no callback to run.
    if (callback) Add(LoadActionList, name, std::move(callback));
    engine::SceneManager::Instance().LoadScene(name, additive ? engine::LoadSceneMode::Additive
                                                             : engine::LoadSceneMode::Single);
}

std::shared_ptr<engine::AsyncOperation> KVSceneLoader::UnloadAsync(const std::string& name, Callback callback) {
    if (callback) Add(UnloadActionList, name, std::move(callback));
    return engine::SceneManager::Instance().UnloadSceneAsync(name);
}

void KVSceneLoader::Unload(const std::string& name, Callback callback) { UnloadAsync(name, std::move(callback)); }

std::size_t KVSceneLoader::WaitingLoads(const std::string& name) const {
    auto it = LoadActionList.find(name);
    // Uses find because operator[] would leave an empty list behind for each name asked about.
    return it == LoadActionList.end() ? 0 : it->second.size();
}

std::size_t KVSceneLoader::WaitingUnloads(const std::string& name) const {
    auto it = UnloadActionList.find(name);
    return it == UnloadActionList.end() ? 0 : it->second.size();
}

void KVSceneLoader::Add(std::map<std::string, std::vector<Callback>>& map, const std::string& name,
                        Callback callback) {
    // Requests are matched by name alone: if two loads of one scene are waiting, the first loaded
    // event runs both callbacks.
    map[name].push_back(std::move(callback));
}

void KVSceneLoader::Run(std::map<std::string, std::vector<Callback>>& map, const std::string& name) {
    auto it = map.find(name);
    // Scenes requested without a callback are reported too and have no entry.
    if (it == map.end()) return;
    // Taken out first: a callback may register for the same name again.
    std::vector<Callback> waiting = std::move(it->second);
    map.erase(it);
    // Runs from the local list. With A and B waiting, a request that A makes for the same name
    // starts a new list, and B still runs in this round.
    for (auto& cb : waiting) cb();
}

} // namespace KV
