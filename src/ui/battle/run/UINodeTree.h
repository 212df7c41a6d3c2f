#pragma once
#include <cstdint>

#include "uikit/page/WQUIPage.h"

namespace KV {

class NodeTree;

// The run's stage tree between battles. Every return to the run map shows this page;
// the map the player sees is the single-line page, which it opens with itself and
// closes with itself, hiding the battle view meanwhile. Its own object stays hidden:
// the page only counts as shown.
class UINodeTree : public TWQUIPage<UINodeTree> {
public:
    UINodeTree();

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;
    // The gate tutorial's choice of a node; the single-line page starts its nodes
    // itself, so it changes nothing here.
    void SelectButton(std::int32_t nodeId);

    // The current battle model's tree, taken at each opening.
    NodeTree* tree = nullptr;
};

} // namespace KV
