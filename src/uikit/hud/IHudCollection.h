#pragma once

namespace KV {

// What the HUD front does to every collection at once.
class IHudCollection {
public:
    virtual ~IHudCollection() = default;
    virtual void HideAll() = 0;
    virtual void ShowAll() = 0;
    virtual void ReleaseAll() = 0;
};

} // namespace KV
