#pragma once
#include "engine/ui/UIBehaviour.h"

namespace KV {

// A diagnostic: every frame it logs each UI element waiting for a layout or a mesh
// rebuild, with the canvas it belongs to.
class UIMeshReBuildingTest : public engine::ComponentOf<UIMeshReBuildingTest, engine::UIBehaviour> {
public:
    UIMeshReBuildingTest() { WantUpdate(); }
    UIMeshReBuildingTest(const UIMeshReBuildingTest& other) : ComponentOf(other) {}

protected:
    void Update() override;
};

} // namespace KV
