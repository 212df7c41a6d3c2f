/*
 * Reduces a recorded swipe to a short list of direction codes and judges whether it goes round in
 * a circle. Init must come first, since points are dropped until it sets Active. Motion then works
 * on all points gathered so far and resets its own results, so it can be called again.
 */
#include "core/helpers/FigureGesture.h"

#include <cmath>

#include "engine/core/Log.h"

namespace KV {

void FigureGesture::Init() {
    swipeDatas.clear();
    dirsArr.clear();
    digits_.clear();
    isCircle = false;
    Active = true;
}

void FigureGesture::AddPoint(const engine::Vector2& p) {
    if (Active) swipeDatas.push_back(p);
}

int FigureGesture::DirectionCode(const engine::Vector2& from, const engine::Vector2& to) {
    engine::Vector2 d = to - from;
    float angle = glm::degrees(std::atan2(std::fabs(d.y), std::fabs(d.x)));
    bool right = d.x >= 0.f, up = d.y >= 0.f;
    // Each direction covers 45 degrees, so an angle within 22.5 of an axis counts as that axis.
    if (angle < 22.5f) return right ? 0 : 4;
    if (angle > 67.5f) return up ? 2 : 6;
    if (right) return up ? 1 : 7;
    return up ? 3 : 5;
}

void FigureGesture::Motion() {
    dirsArr.clear();
    digits_.clear();
    isCircle = false;
    if (swipeDatas.size() < 2) return;
    std::vector<engine::Vector2> kept{swipeDatas.front()};
    for (const auto& p : swipeDatas) {
        // Distance is measured from the last kept point, so many tiny steps still add up to a kept
        // one while jitter is dropped.
        if (glm::length(p - kept.back()) > 10.f) kept.push_back(p);
    }
    for (std::size_t i = 1; i < kept.size(); ++i) {
        int code = DirectionCode(kept[i - 1], kept[i]);
        if (dirsArr.empty() || dirsArr.back() != code) dirsArr.push_back(code);
    }
    for (int code : dirsArr) digits_ += static_cast<char>('0' + code);
    if (dirsArr.size() <= 7) return;
    int ccw = 0, cw = 0;
    for (std::size_t i = 1; i < dirsArr.size(); ++i) {
        // Adding 8 before the modulo handles the wrap: 7 to 0 gives 1 and 0 to 7 gives 7.
        int step = (dirsArr[i] - dirsArr[i - 1] + 8) % 8;
        if (step == 1) ++ccw;
        if (step == 7) ++cw;
    }
    int steps = static_cast<int>(dirsArr.size()) - 1;
    // Eight codes make seven steps, so at least five of them must turn the same way to pass.
    int breaks = steps - std::max(ccw, cw);
    isCircle = breaks <= 2;
}

void FigureGesture::TriangleTest() const { engine::log::Info("{}", digits_); }

} // namespace KV
