#pragma once
#include <memory>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace KV {

// A card under the player's finger while a unit or a component is dragged over the
// deploy bench, where the battlefield preview does not show it. The caller fills the
// card once, moves it with every pointer move and closes the popup at the drop.
class UIDrag : public TWQUIPage<UIDrag> {
public:
    // Where a card whose point misses the UI plane is parked.
    static inline const engine::Vector3 OffScreen{-2000.f, -2000.f, 0.f};

    UIDrag();

    void Awake(engine::GameObject* go) override;
    void Active() override { WQUIPage::Active(); }
    void Hide() override;

    // Fills and shows the card; `bg` may be none.
    void SetAssignDragItem(const std::shared_ptr<engine::Sprite>& face, const std::shared_ptr<engine::Sprite>& bg);
    // Moves the card to the screen point of a world position.
    void SetAssignDragPos(const engine::Vector3& pos);
    // Moves a rectangle to the point of its plane where the main camera shows a world
    // position, or parks it off the screen when that point misses the plane. False
    // when parked.
    static bool PlaceOnUiPlane(engine::RectTransform& rect, const engine::Vector3& worldPos);

    engine::Ref<engine::GameObject> AssignDragItem;
    engine::Ref<engine::RectTransform> AssignDragRectTransform;
    engine::Ref<engine::Image> AssignDragItemFace;
    engine::Ref<engine::Image> AssignDragItemBG;
};

} // namespace KV
