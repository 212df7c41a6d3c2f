#include <memory>

#include "presentation/BattlePresentation.h"
#include "support/NullServices.h"

// Linked into the test programs whose units show their HUD views as in the game: the
// services' set-up installs the game's presentation in place of the null one.
namespace {

struct UseGamePresentation {
    UseGamePresentation() {
        testing_support::TestPresentation = [] {
            return std::unique_ptr<KV::IBattlePresentation>(std::make_unique<KV::BattlePresentation>());
        };
    }
} const useGamePresentation;

} // namespace
