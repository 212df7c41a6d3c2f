#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace KV {

// Sizes a row to its active children: the sum of their widths, the row's side margins
// and the spacing between them. It resizes only when the number of active children
// changed (or after it was enabled again). Filters on direct children are driven by
// this one and compute first.
class LayoutHorizontalElementFilter : public engine::ComponentOf<LayoutHorizontalElementFilter, engine::UIBehaviour> {
public:
    LayoutHorizontalElementFilter() { WantUpdate(); }
    // A copy takes its child lists again when it wakes.
    LayoutHorizontalElementFilter(const LayoutHorizontalElementFilter& other) : ComponentOf(other) {}

    std::vector<engine::Ref<engine::GameObject>> childGOs;
    std::vector<engine::Ref<engine::RectTransform>> childsRTs;
    engine::Ref<engine::RectTransform> rtf;
    int left = 0;
    int right = 0;
    float space = 0.f;
    bool isHorizontalElementFilterChildren = false;
    std::vector<engine::Ref<LayoutHorizontalElementFilter>> vChildrenFilters;
    int enableChildren = 0;

    void Execute();

protected:
    void Awake() override;
    void OnEnable() override { enableChildren = 0; }
    void Update() override;
};

} // namespace KV
