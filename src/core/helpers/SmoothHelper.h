/*
 * Offers the number animation in two shapes: SmoothProcessTo with plain callbacks, and
 * SmoothProcess with callbacks that also receive an object. The second wraps its callbacks around
 * the object pointer and passes them on to the first shape's machinery. The pointer is stored as
 * it is, so the object must stay alive until the animation has ended or been cancelled.
 */
#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "core/hub/qo_Timer.h"
#include "engine/core/Time.h"

namespace KV {

// Animates a number towards a target in timer-driven steps, one every two fixed
// steps of the engine. Returns the timer handle, or none when the value was applied
// at once. Cancelling the handle stops the animation without its end callback.
class SmoothHelper {
public:
    using FloatAction = std::function<void(float)>;
    using IntAction = std::function<void(int)>;

    // The types of from and to select the overload. Give both the same type, since one int and one
    // float make the call ambiguous.
    static std::optional<qo_Timer::Handle> SmoothProcessTo(float from, float to, float time, FloatAction processAction,
                                                           FloatAction startAction = {}, FloatAction endAction = {});
    static std::optional<qo_Timer::Handle> SmoothProcessTo(int from, int to, float time, IntAction processAction,
                                                           IntAction startAction = {}, IntAction endAction = {});

    // T is also deduced from processAction, so passing a bare lambda requires naming T explicitly.
    template <typename T>
    static std::optional<qo_Timer::Handle> SmoothProcess(T* obj, float from, float to, float time,
                                                         std::function<void(T*, float)> processAction,
                                                         std::function<void(T*, float)> startAction = {},
                                                         std::function<void(T*, float)> endAction = {}) {
        auto bind = [obj](std::function<void(T*, float)> f) -> FloatAction {
            // An empty callback must stay empty. Wrapped in a lambda it would pass the later check
            // for an empty function and throw when called.
            if (!f) return {};
            return [obj, f](float v) { f(obj, v); };
        };
        // The false lets the end action receive the value actually reached when it is more than
        // 0.02 from the target. The int overload below always ends on the target.
        return RunFloat(from, to, time, bind(processAction), bind(startAction), bind(endAction), false);
    }

    template <typename T>
    static std::optional<qo_Timer::Handle> SmoothProcess(T* obj, int from, int to, float time,
                                                         std::function<void(T*, int)> processAction,
                                                         std::function<void(T*, int)> startAction = {},
                                                         std::function<void(T*, int)> endAction = {}) {
        auto bind = [obj](std::function<void(T*, int)> f) -> IntAction {
            if (!f) return {};
            return [obj, f](int v) { f(obj, v); };
        };
        return SmoothProcessTo(from, to, time, bind(processAction), bind(startAction), bind(endAction));
    }

private:
    static std::optional<qo_Timer::Handle> RunFloat(float from, float to, float time, FloatAction process,
                                                    FloatAction start, FloatAction end, bool exactEnd);
};

} // namespace KV
