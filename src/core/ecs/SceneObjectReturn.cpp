/*
 * Keeps one handler in a function-local static, built on first use whatever the start-up order; an
 * empty handler means destruction.
 */
#include "core/ecs/SceneObjectReturn.h"

#include "engine/scene/GameObject.h"

namespace KV {
namespace {
SceneObjectReturn::Handler& handler() {
    static SceneObjectReturn::Handler h;
    return h;
}
} // namespace

void SceneObjectReturn::Set(Handler h) { handler() = std::move(h); }

void SceneObjectReturn::Recycle(engine::GameObject& go) {
    if (handler())
        handler()(go);
    else
        engine::Object::Destroy(&go);
}

} // namespace KV
