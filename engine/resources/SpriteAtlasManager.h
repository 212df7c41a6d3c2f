#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SpriteAtlas;

// The engine side of late-bound atlases: a sprite packed into an atlas that was not
// loaded asks for it by tag, and whoever keeps atlases answers through the callback.
class SpriteAtlasManager {
public:
    using Answer = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    using Handler = std::function<void(const std::string& tag, const Answer& answer)>;

    static int AddAtlasRequested(Handler handler);
    static void RemoveAtlasRequested(int id);
    // Raises the request to every handler; a tag nobody knows gets no answer.
    static void RequestAtlas(const std::string& tag, const Answer& answer);
    static void Reset();
};

} // namespace engine
