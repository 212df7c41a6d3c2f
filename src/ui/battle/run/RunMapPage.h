#pragma once
#include "contracts/IRunMapPage.h"

namespace KV {

// The run map page (UINodeTree).
class RunMapPage final : public IRunMapPage {
public:
    void ShowNodeTree() override;
    void SelectNode(std::int32_t nodeId) override;
};

} // namespace KV
