#pragma once
#include <functional>

namespace engine {
class Transform;
} // namespace engine

namespace KV {

class WQUIPage;
struct UnitVO;

// The hero half of the unit detail popup: portrait, unlock or evolve, skill slots and
// the hero sheet. Built once from its own template under a mount node of the page that
// owns it, hidden until a hero is shown.
class HeroPanel {
public:
    HeroPanel();
    ~HeroPanel();
    HeroPanel(const HeroPanel&) = delete;
    HeroPanel& operator=(const HeroPanel&) = delete;

    // Builds the hero widgets from their template under `mount` and finds them; hidden.
    void Bind(WQUIPage& page, engine::Transform& mount);
    // Opens the panel on the hero.
    void SetShowHeroFit(const UnitVO& hero);
    // Shrinks the panel away, then calls `done`.
    void Close(std::function<void()> done);
    // Releases what the panel holds while shown; the panel is hidden after.
    void Hide();
    bool Shown() const;
};

} // namespace KV
