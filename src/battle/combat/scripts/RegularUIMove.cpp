/*
 * Moves a UI element round its anchored points in two phases, wait and tween, and keeps count of
 * laps. OnEnable picks the start and zeroes the count; Update detects arrival, runs the wait down
 * and starts the next leg. Running() is asked twice in Update: at the top it ends the work after
 * the last lap, and after the count goes up it holds back a further tween.
 */
#include "battle/combat/scripts/RegularUIMove.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/helpers/CosmeticRandom.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/JsonValues.h"
#include "engine/ui/UiTweens.h"

namespace KV {

// RectTransform is left out, as Awake finds the one on the copy's own object.
RegularUIMove::RegularUIMove(const RegularUIMove& other)
    : ComponentOf(other),
      movePoints(other.movePoints),
      moveSpeed(other.moveSpeed),
      Loop(other.Loop),
      loopTimes(other.loopTimes),
      StartIndexRandom(other.StartIndexRandom),
      StartIndex(other.StartIndex),
      DoTimeRange(other.DoTimeRange),
      WaitTimeRange(other.WaitTimeRange) {}

void RegularUIMove::Load(const nlohmann::json& p) {
    namespace json = engine::json;
    moveSpeed = json::Get(p, "moveSpeed", moveSpeed);
    Loop = json::Get(p, "Loop", Loop);
    loopTimes = json::Get(p, "loopTimes", loopTimes);
    StartIndexRandom = json::Get(p, "StartIndexRandom", StartIndexRandom);
    StartIndex = json::Get(p, "StartIndex", StartIndex);
    DoTimeRange = json::Get(p, "DoTimeRange", DoTimeRange, json::ToVector2);
    WaitTimeRange = json::Get(p, "WaitTimeRange", WaitTimeRange, json::ToVector2);
    if (auto it = p.find("movePoints"); it != p.end()) {
        movePoints.clear();
        for (const auto& point : *it) movePoints.push_back(json::ToVector2(point));
    }
}

void RegularUIMove::Awake() { RectTransform = GetComponent<engine::RectTransform>(); }

void RegularUIMove::DrawTimes() {
    // With the default range and a moveSpeed of 2 a leg takes 10 to 40 seconds, so a larger
    // moveSpeed makes the element slower.
    doTime = CosmeticRandom::Stream().Range(DoTimeRange.x * moveSpeed, DoTimeRange.y * moveSpeed);
    waitTime = CosmeticRandom::Stream().Range(WaitTimeRange.x * moveSpeed, WaitTimeRange.y * moveSpeed);
}

void RegularUIMove::OnEnable() {
    if (movePoints.empty()) {
        SetEnabled(false);
        return;
    }
    const int count = static_cast<int>(movePoints.size());
    int start = StartIndexRandom ? CosmeticRandom::Stream().Range(0, count) : std::max(StartIndex, 0);
    if (start >= count) {
        engine::log::Warning("RegularUIMove on \"{}\": start index {} is past the last of {} points; it starts at the last",
                             gameObject().name(), start, count);
        start = count - 1;
    }
    curPoint = start;
    nextPoint = (curPoint + 1) % count;
    if (engine::RectTransform* rt = RectTransform.get())
        rt->SetAnchoredPosition(movePoints[static_cast<std::size_t>(curPoint)]);
    DrawTimes();
    loopCount = 0;
    Procedure = true;
}

void RegularUIMove::OnDisable() {
    // A leg still under way must not pull the element after OnEnable has set it on a new start
    // point.
    if (move_) move_->Kill();
    move_.reset();
}

void RegularUIMove::Update() {
    engine::RectTransform* rt = RectTransform.get();
    if (!rt || movePoints.empty() || !Running()) return;
    const int count = static_cast<int>(movePoints.size());
    const engine::Vector2& next = movePoints[static_cast<std::size_t>(nextPoint % count)];
    if (glm::distance(rt->anchoredPosition(), next) < 0.01f) {
        curPoint = nextPoint % count;
        nextPoint = (curPoint + 1) % count;
        DrawTimes();
        Procedure = true;
    } else if (!Procedure) {
        return;
    }
    waitTime -= engine::Time::deltaTime();
    if (waitTime > 0.f) return;
    Procedure = false;
    // A lap counts when the wait at the last point ends, not on arrival. With 3 points, a start at
    // 0, Loop off and loopTimes 1, the element goes 0, 1, 2 and waits there; loopCount then
    // becomes 1 and no tween back to 0 starts.
    if (curPoint == count - 1) ++loopCount;
    if (Running()) {
        move_ = engine::Tweens::AnchorPos(*rt, movePoints[static_cast<std::size_t>(nextPoint)], doTime);
        move_->SetEase(engine::Ease::OutCirc);
    }
}

} // namespace KV
