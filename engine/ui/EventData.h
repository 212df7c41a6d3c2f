#pragma once
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

class GameObject;

// One hit of the UI ray cast.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    float distance = 0.f;
    int index = 0;          // 0 for the topmost hit
    int depth = 0;          // draw order within the UI (higher is drawn later)
    int sortingOrder = 0;
    Vector2 screenPosition{0.f};
    Vector3 worldPosition{0.f};
    bool isValid() const { return gameObject != nullptr; }
    std::string name() const;
};

// What every UI event carries.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used = false;
    void Use() { used = true; }
    GameObject* selectedObject() const;
};

// A pointer (the mouse, or one touch) at the time of an event. Positions are screen
// pixels, y up, origin at the lower left.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position{0.f};
    // Movement since the previous event of this pointer.
    Vector2 delta{0.f};
    Vector2 pressPosition{0.f};
    Vector2 scrollDelta{0.f};
    float clickTime = 0.f;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;

    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;
    GameObject* rawPointerPress = nullptr;
    GameObject* lastPress = nullptr;
    GameObject* pointerDrag = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<GameObject*> hovered;

    bool IsPointerMoving() const { return delta != Vector2(0.f); }
};

} // namespace engine
