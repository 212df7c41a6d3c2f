#pragma once
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace KV {

// An outline around its object's renderers: a constant highlight of one colour that is
// switched on or off (at once, without a fade). The view draws it while it is on.
class OutlineHighlighter : public engine::ComponentOf<OutlineHighlighter> {
public:
    void ConstantParams(const glm::vec4& color) { constantColor_ = color; }
    void ConstantOnImmediate() { constant_ = true; }
    void ConstantOffImmediate() { constant_ = false; }

    bool constantOn() const { return constant_; }
    const glm::vec4& constantColor() const { return constantColor_; }

private:
    glm::vec4 constantColor_{1.f, 1.f, 1.f, 1.f};
    bool constant_ = false;
};

} // namespace KV
