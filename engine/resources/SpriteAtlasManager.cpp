/*
 * Keeps a process-wide list of atlas handlers and passes each request to them in the order they
 * were added, leaving it to them to call the answer.
 */
#include "engine/resources/SpriteAtlasManager.h"

#include <algorithm>

namespace engine {
namespace {
struct Entry {
    int id;
    SpriteAtlasManager::Handler handler;
};
struct State {
    std::vector<Entry> handlers;
    int nextId = 1;
};
State& S() {
    static State s;
    return s;
}
} // namespace

int SpriteAtlasManager::AddAtlasRequested(Handler handler) {
    S().handlers.push_back(Entry{S().nextId, std::move(handler)});
    return S().nextId++;
}

void SpriteAtlasManager::RemoveAtlasRequested(int id) {
    auto& h = S().handlers;
    h.erase(std::remove_if(h.begin(), h.end(), [id](const Entry& e) { return e.id == id; }), h.end());
}

void SpriteAtlasManager::RequestAtlas(const std::string& tag, const Answer& answer) {
    // Handlers run from a copy, so one may add or remove handlers during the call; the change
    // counts from the next request.
    auto snapshot = S().handlers;
    for (auto& e : snapshot) {
        if (e.handler) e.handler(tag, answer);
    }
}

void SpriteAtlasManager::Reset() { S() = State{}; }

} // namespace engine
