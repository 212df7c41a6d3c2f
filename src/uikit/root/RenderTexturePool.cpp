/*
 * Lends out textures and takes them back for reuse, in one list shared by the whole process.
 * Released textures stay in the list until Reset, so it grows to the largest number lent at once
 * for each kind.
 */
#include "uikit/root/RenderTexturePool.h"

#include <algorithm>
#include <string>
#include <vector>

namespace KV {
namespace {

struct Target {
    std::shared_ptr<engine::Texture> texture;
    int depthBits = 0;
    engine::RenderTextureFormat format{};
    bool inUse = false;
};

struct PoolState {
    std::vector<Target> targets;
    int made = 0;
};

PoolState& State() {
    static PoolState state;
    return state;
}

} // namespace

std::shared_ptr<engine::Texture> RenderTexturePool::GetTemporary(int width, int height, int depthBits,
                                                                 engine::RenderTextureFormat format) {
    auto& s = State();
    for (Target& t : s.targets) {
        // Size, depth and format must all match exactly; a larger free texture is not used
        // instead.
        if (!t.inUse && t.texture->width() == width && t.texture->height() == height && t.depthBits == depthBits &&
            t.format == format) {
            t.inUse = true;
            return t.texture;
        }
    }
    auto texture = std::make_shared<engine::Texture>("RenderTexture/" + std::to_string(++s.made), width, height);
    s.targets.push_back({texture, depthBits, format, true});
    return texture;
}

void RenderTexturePool::ReleaseTemporary(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) return;
    // A texture that the pool does not hold matches nothing and is ignored, as is a second
    // release.
    for (Target& t : State().targets)
        if (t.texture == texture) t.inUse = false;
}

std::size_t RenderTexturePool::InUseCount() {
    const auto& targets = State().targets;
    return static_cast<std::size_t>(std::count_if(targets.begin(), targets.end(), [](const Target& t) { return t.inUse; }));
}

std::size_t RenderTexturePool::FreeCount() { return State().targets.size() - InUseCount(); }

// Drops the pool's own references, lent textures included; a borrower's shared pointer keeps its
// texture alive. Numbering starts again at 1.
void RenderTexturePool::Reset() {
    State().targets.clear();
    State().made = 0;
}

} // namespace KV
