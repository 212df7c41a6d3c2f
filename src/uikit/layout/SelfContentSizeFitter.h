#pragma once
#include "engine/ui/LayoutElement.h"

namespace KV {

// A content-size fitter that also sizes its parent: whenever its own rectangle changes
// size, the parent's height becomes this height plus `offset` (its width stays).
class SelfContentSizeFitter : public engine::ComponentOf<SelfContentSizeFitter, engine::ContentSizeFitter> {
public:
    SelfContentSizeFitter() = default;
    SelfContentSizeFitter(const SelfContentSizeFitter& other) : ComponentOf(other), m_offset(other.m_offset) {}
    void Load(const nlohmann::json& properties) override;

    int offset() const { return m_offset; }
    void SetOffset(int value) { m_offset = value; }

    void OnRectTransformDimensionsChange() override;

private:
    int m_offset = 0;
    // Set while the parent is being resized, so that a child stretched with its parent
    // does not resize the parent again from inside that change.
    bool resizing_ = false;
};

} // namespace KV
