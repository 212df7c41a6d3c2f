/*
 * Turns a start value, a target and a duration into a counted series of timer callbacks. Both the
 * float and the int path first look for changes too short or too small to animate and apply those
 * at once. Otherwise they call the start action, then hand a step callback and an end callback to
 * qo_Timer, which share one heap-held State, so it outlives the call that made it.
 */
#include "core/helpers/SmoothHelper.h"

namespace KV {
namespace {
template <typename F, typename V>
void call(const F& f, V v) {
    // Calling an empty std::function throws, and the start and end actions are optional.
    if (f) f(v);
}
} // namespace

std::optional<qo_Timer::Handle> SmoothHelper::SmoothProcessTo(float from, float to, float time,
                                                              FloatAction processAction, FloatAction startAction,
                                                              FloatAction endAction) {
    return RunFloat(from, to, time, std::move(processAction), std::move(startAction), std::move(endAction), true);
}

std::optional<qo_Timer::Handle> SmoothHelper::RunFloat(float from, float to, float time, FloatAction process,
                                                       FloatAction start, FloatAction end, bool exactEnd) {
    auto immediate = [&]() -> std::optional<qo_Timer::Handle> {
        call(start, from);
        call(process, to);
        call(end, to);
        return std::nullopt;
    };
    if (time <= 0.032f || std::fabs(to - from) <= 0.01f) return immediate();
    float d = engine::Time::fixedDeltaTime();
    // A time of 1 with a fixed step of 0.02 gives 25 steps, one every 0.04.
    int n = static_cast<int>(std::floor(time / (2.f * d)));
    if (n == 0) return immediate();
    // Steps smaller than 0.02 are avoided by taking fewer of them, which also shortens the run: 0
    // to 0.25 in 25 steps would move 0.01 each, so 12 steps are used. A change below 0.02 leaves
    // none and is applied at once.
    if (std::fabs(to - from) / static_cast<float>(n) < 0.02f) n = static_cast<int>(std::floor(std::fabs(to - from) / 0.02f));
    if (n == 0) return immediate();

    struct State {
        float to, value, step;
    };
    auto st = std::make_shared<State>(State{to, from, (to - from) / static_cast<float>(n)});
    call(start, from);
    qo_Timer::Handle handle;
    qo_Timer::In(
        0.f,
        qo_Timer::Callback([st, process] {
            st->value += st->step;
            // Added-up rounding can carry the value past the target; such a step is not reported,
            // and the end callback delivers the final value.
            bool within = st->step > 0 ? st->value <= st->to : st->value >= st->to;
            if (within) call(process, st->value);
        }, "SmoothHelper.Step"),
        n, 2.f * d,
        qo_Timer::Callback([st, end, exactEnd] {
            // Without exactEnd, a value further than 0.02 from the target is handed to the end
            // action as it stands.
            if (exactEnd || std::fabs(st->value - st->to) <= 0.02f) st->value = st->to;
            call(end, st->value);
        }, "SmoothHelper.End"),
        &handle);
    return handle;
}

std::optional<qo_Timer::Handle> SmoothHelper::SmoothProcessTo(int from, int to, float time, IntAction processAction,
                                                              IntAction startAction, IntAction endAction) {
    int diff = to - from;
    int adiff = diff < 0 ? -diff : diff;
    auto immediate = [&]() -> std::optional<qo_Timer::Handle> {
        call(startAction, from);
        call(processAction, to);
        call(endAction, to);
        return std::nullopt;
    };
    if (time <= 0.03f || adiff < 2) return immediate();
    float d = engine::Time::fixedDeltaTime();
    int n = static_cast<int>(std::floor(time / (2.f * d)));
    if (n == 0) return immediate();
    float step;
    // With fewer whole numbers than steps, each step moves by exactly 1: 0 to 5 over 25 possible
    // steps takes 5 steps and ends early.
    if (adiff < n) {
        n = adiff;
        step = diff > 0 ? 1.f : -1.f;
    } else {
        step = static_cast<float>(diff) / static_cast<float>(n);
    }
    struct State {
        int to;
        float value, step;
    };
    auto st = std::make_shared<State>(State{to, static_cast<float>(from), step});
    call(startAction, from);
    qo_Timer::Handle handle;
    qo_Timer::In(
        0.f,
        qo_Timer::Callback([st, processAction] {
            st->value += st->step;
            float target = static_cast<float>(st->to);
            bool within = st->step > 0 ? st->value <= target : st->value >= target;
            // The float keeps the fraction between steps, so 0 to 60 in 25 steps of 2.4 reports 2,
            // 4, 7, 9 and so on. As the target is whole, rounding down cannot take a falling value
            // below it.
            if (within) call(processAction, static_cast<int>(std::floor(st->value)));
        }, "SmoothHelper.Step"),
        n, 2.f * d,
        qo_Timer::Callback([st, endAction] {
            st->value = static_cast<float>(st->to);
            call(endAction, st->to);
        }, "SmoothHelper.End"),
        &handle);
    return handle;
}

} // namespace KV
