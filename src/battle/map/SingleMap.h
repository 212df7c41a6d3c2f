#pragma once
#include "battle/map/OutlineHighlighter.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KV {

// A tappable map piece: each tap toggles a red outline on it and, with
// IsUselessMap, shows or hides its first child with the outline.
class SingleMap : public engine::ComponentOf<SingleMap> {
public:
    static constexpr const char* Tag = "SingleMap";

    void OnBeClick();
    void Load(const nlohmann::json& properties) override;

    engine::Ref<OutlineHighlighter> obj;
    bool IsUselessMap = true;
    bool IsHighlight = false;

protected:
    void Awake() override;
};

} // namespace KV
