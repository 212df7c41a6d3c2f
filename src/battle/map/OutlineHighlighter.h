#pragma once
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace KV {

// An outline around its object's renderers: a constant highlight of one colour that is
// switched on or off (at once, without a fade), or a flashing one that swings between
// a start and an end colour while it is on. The view draws it while either is on.
class OutlineHighlighter : public engine::ComponentOf<OutlineHighlighter> {
public:
    void ConstantParams(const glm::vec4& color) { constantColor_ = color; }
    void ConstantOnImmediate() { constant_ = true; }
    void ConstantOffImmediate() { constant_ = false; }

    void FlashingParams(const glm::vec4& start, const glm::vec4& end) {
        flashStart_ = start;
        flashEnd_ = end;
    }
    void FlashingOn() { flashing_ = true; }
    void FlashingOff() { flashing_ = false; }

    bool constantOn() const { return constant_; }
    const glm::vec4& constantColor() const { return constantColor_; }
    bool flashingOn() const { return flashing_; }
    const glm::vec4& flashStartColor() const { return flashStart_; }
    const glm::vec4& flashEndColor() const { return flashEnd_; }

private:
    glm::vec4 constantColor_{1.f, 1.f, 1.f, 1.f};
    glm::vec4 flashStart_{1.f, 1.f, 1.f, 1.f};
    glm::vec4 flashEnd_{1.f, 1.f, 1.f, 1.f};
    bool constant_ = false;
    bool flashing_ = false;
};

} // namespace KV
