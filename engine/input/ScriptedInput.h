#pragma once
#include <cstddef>
#include <vector>

#include "engine/input/InputBackend.h"

namespace engine {

// A timed list of pointer actions, for tests and self-playing runs. Each action is
// delivered on the first frame whose unscaled time has reached the action's time.
//
//   auto feed = std::make_shared<ScriptedInput>();
//   feed->Tap(0.1f, {100, 200}).Drag(1.f, {100, 200}, {160, 260}, 0.5f, 10);
//   Input::SetBackend(feed);
class ScriptedInput final : public InputBackend {
public:
    struct Action {
        float time = 0.f;
        PointerEvent event;
    };

    ScriptedInput& Add(float time, PointerEvent::Kind kind, Vector2 position, int fingerId = 0);
    ScriptedInput& Down(float time, Vector2 position, int fingerId = 0) {
        return Add(time, PointerEvent::Kind::Down, position, fingerId);
    }
    ScriptedInput& Move(float time, Vector2 position, int fingerId = 0) {
        return Add(time, PointerEvent::Kind::Move, position, fingerId);
    }
    ScriptedInput& Up(float time, Vector2 position, int fingerId = 0) {
        return Add(time, PointerEvent::Kind::Up, position, fingerId);
    }
    ScriptedInput& Cancel(float time, Vector2 position, int fingerId = 0) {
        return Add(time, PointerEvent::Kind::Cancel, position, fingerId);
    }
    // Down at `time`, up `hold` seconds later at the same place.
    ScriptedInput& Tap(float time, Vector2 position, float hold = 0.05f, int fingerId = 0);
    // Down at `from`, `steps` even moves over `duration` ending at `to`, then up there.
    ScriptedInput& Drag(float time, Vector2 from, Vector2 to, float duration, int steps, int fingerId = 0);

    void Poll(std::vector<PointerEvent>& out) override;
    bool Finished() const { return next_ >= actions_.size(); }
    std::size_t Remaining() const { return actions_.size() - next_; }

private:
    std::vector<Action> actions_;  // kept in time order (stable for equal times)
    std::size_t next_ = 0;
};

} // namespace engine
