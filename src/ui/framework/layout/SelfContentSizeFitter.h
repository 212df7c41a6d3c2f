#pragma once
#include "engine/ui/LayoutElement.h"

namespace KV {

// A content-size fitter that also sizes its parent: whenever its own rectangle changes
// size, the parent's height becomes this height plus `offiex` (its width stays).
class SelfContentSizeFitter : public engine::ComponentOf<SelfContentSizeFitter, engine::ContentSizeFitter> {
public:
    SelfContentSizeFitter() = default;
    SelfContentSizeFitter(const SelfContentSizeFitter& other) : ComponentOf(other), m_offiex(other.m_offiex) {}
    void Load(const nlohmann::json& properties) override;

    int offiex() const { return m_offiex; }
    void SetOffiex(int value) { m_offiex = value; }

    void OnRectTransformDimensionsChange() override;

private:
    int m_offiex = 0;
    // Set while the parent is being resized, so that a child stretched with its parent
    // does not resize the parent again from inside that change.
    bool resizing_ = false;
};

} // namespace KV
