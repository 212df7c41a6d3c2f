#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Math.h"

namespace engine {
class GameObject;
}

namespace KV {

class WQUIPage;

// What a player does next on a page: nothing because another page is in charge
// (Pass), nothing yet because the page is busy by itself (Wait), or a tap or a drag
// on one of its controls. With the control the turn carries the game's own call that
// does what the control does: taken (and counted) only when the control stays out of
// reach of a finger for too long.
struct PageTurn {
    enum class Kind { Pass, Wait, Tap, Drag };
    Kind kind = Kind::Pass;
    const engine::GameObject* target = nullptr;
    engine::Vector2 to{0.f};
    // "Page/Control": what the record and the log lines name.
    std::string label;
    std::function<void()> fallback;
    // What the player does just before the gesture (run also before the fallback).
    std::function<void()> before;
    // A tap may touch any open part of the control, not only its centre.
    bool anyPart = false;

    static PageTurn Pass() { return PageTurn(); }
    static PageTurn Wait() {
        PageTurn turn;
        turn.kind = Kind::Wait;
        return turn;
    }
    static PageTurn Tap(const engine::GameObject* target, std::string label, std::function<void()> fallback) {
        PageTurn turn;
        turn.kind = Kind::Tap;
        turn.target = target;
        turn.label = std::move(label);
        turn.fallback = std::move(fallback);
        return turn;
    }
    static PageTurn Drag(const engine::GameObject* from, engine::Vector2 to, std::string label,
                         std::function<void()> fallback) {
        PageTurn turn = Tap(from, std::move(label), std::move(fallback));
        turn.kind = Kind::Drag;
        turn.to = to;
        return turn;
    }
};

// Plays one kind of page as a person does.
class PageHandler {
public:
    virtual ~PageHandler() = default;
    // The page class it plays, as the page table names it.
    virtual std::string_view PageName() const = 0;
    // The next move on the shown page.
    virtual PageTurn Next(WQUIPage& page) = 0;
    // Why the game cannot go on from the page (a fault of the game, not of the player).
    virtual std::optional<std::string> Blocked() const { return std::nullopt; }
};

} // namespace KV
