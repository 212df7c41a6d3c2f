#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace KV {

// The mark that tells the shown card of a world strip from the others: the first
// object of a card that carries a gradient effect (UIGradient), with a shadow and an
// animator beside it. The shown card's mark fades to "UILobby_NormalWorldFace" with
// its gradient off and its shadow on; a card that stops being shown fades back to
// "UILobby_NormalWorldFace_Idle" with the gradient on and the shadow off. A card not
// shown also hides the mark's first child.
struct WorldCardMark {
    static constexpr const char* ShownState = "UILobby_NormalWorldFace";
    static constexpr const char* IdleState = "UILobby_NormalWorldFace_Idle";
    static constexpr float FadeTime = 0.2f;

    // The card's mark, or none.
    static engine::GameObject* Find(const engine::Transform& card);
    static void SetShown(engine::GameObject* mark, bool shown);
    // True while the mark stands for the shown card (its gradient is off).
    static bool IsShown(const engine::GameObject* mark);
};

} // namespace KV
