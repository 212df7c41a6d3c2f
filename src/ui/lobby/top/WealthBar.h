#pragma once
#include "contracts/IWealthBar.h"

namespace KV {

// The lobby's top pages as the battle, reward and lobby pages reach them.
class WealthBar final : public IWealthBar {
public:
    void ShowWealthBar(const Types& types, bool isBGOn, engine::TextAnchor anchor, const Tags& tags) override;
    void ShowWealthBarCount(const Types& types, std::int32_t count, bool isBGOn, engine::TextAnchor anchor,
                            const Tags& tags) override;
    void CloseWealthBar() override;
    void HideWealthBar() override;
    engine::Transform* WealthCell(RecordType type, std::int32_t tag) override;
    void OpenShortcut(RecordType type, bool showTip) override;
    void FlyEffect(RecordType type, std::int32_t value, engine::Transform* from) override;
};

} // namespace KV
