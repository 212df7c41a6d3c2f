#pragma once
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace KV {

// Recognises a circular swipe from the screen points collected while active.
// Segments are coded in eight directions counter-clockwise from the right
// (0 right, 1 up-right, 2 up, ... 7 down-right); a swipe is a circle when, after runs
// of one code are collapsed, more than seven codes turn steadily one way (each the
// next or the previous direction of the one before) with at most two breaks.
class FigureGesture {
public:
    void Init();
    void End() { Active = false; }
    // Collects a point while active.
    void AddPoint(const engine::Vector2& screenPoint);
    // Codes the collected swipe and decides `isCircle`.
    void Motion();
    // The collapsed codes as digits ("01234567").
    const std::string& DigitText() const { return digits_; }
    // Writes the digit text to the log.
    void TriangleTest() const;

    std::vector<engine::Vector2> swipeDatas;
    std::vector<int> dirsArr;
    bool isCircle = false;
    bool Active = false;

    static int DirectionCode(const engine::Vector2& from, const engine::Vector2& to);

private:
    std::string digits_;
};

} // namespace KV
