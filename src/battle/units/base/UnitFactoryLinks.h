#pragma once

namespace KV {

// Fills the player model's factory links (ModelLinks) with the unit and component
// factories, so the run's offers, the shop and the reward page build real units; a
// link already set is kept.
struct UnitFactoryLinks {
    static void Register();
};

} // namespace KV
