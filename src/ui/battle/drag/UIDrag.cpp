/*
 * Drives the popup card that stands under the pointer during a drag. Awake resolves the card's
 * parts once and hides the card, SetAssignDragItem fills and shows it, SetAssignDragPos moves it,
 * and Hide puts it away. Moving goes through PlaceOnUiPlane, which turns a battlefield position
 * into a point on the UI plane and works on whatever rectangle it is given.
 */
#include "ui/battle/drag/UIDrag.h"

#include "engine/core/Log.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "uikit/root/MainCameraView.h"
#include "uikit/root/UIScreenPoint.h"
#include "uikit/root/WQUIRoot.h"

namespace KV {

UIDrag::UIDrag() : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

void UIDrag::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* item = transform() ? transform()->Find("Item") : nullptr;
    // Without an "Item" the four references stay empty, and the other methods test them before
    // use, so the popup then shows no card.
    if (!item) {
        engine::log::Error("[UI] UIDrag: the template has no \"Item\".");
        return;
    }
    AssignDragItem = &item->gameObject();
    AssignDragRectTransform = dynamic_cast<engine::RectTransform*>(item);
    if (engine::Transform* face = item->Find("face")) AssignDragItemFace = face->gameObject().GetComponent<engine::Image>();
    if (engine::Transform* bg = item->Find("bg")) AssignDragItemBG = bg->gameObject().GetComponent<engine::Image>();
    item->gameObject().SetActive(false);
}

void UIDrag::Hide() {
    if (engine::GameObject* item = AssignDragItem.get()) item->SetActive(false);
    WQUIPage::Hide();
}

// The parts are filled first and the card is activated last, so the face and background of the
// previous drag do not show.
void UIDrag::SetAssignDragItem(const std::shared_ptr<engine::Sprite>& face, const std::shared_ptr<engine::Sprite>& bg) {
    if (engine::Image* image = AssignDragItemFace.get()) {
        image->SetSprite(face);
        image->SetPreserveAspect(true);
    }
    if (engine::Image* image = AssignDragItemBG.get()) {
        if (bg) {
            image->SetSprite(bg);
            // Pivoted like the sprite (its pivot is a fraction of its rectangle).
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&image->transform())) rect->SetPivot(bg->pivot);
            // The pivot has just changed, so the local position goes back to zero and the
            // background hangs on its new pivot.
            image->transform().SetLocalPosition(engine::Vector3(0.f));
            image->SetPreserveAspect(true);
            image->gameObject().SetActive(true);
        } else {
            image->gameObject().SetActive(false);
        }
    }
    if (engine::GameObject* item = AssignDragItem.get()) item->SetActive(true);
}

void UIDrag::SetAssignDragPos(const engine::Vector3& pos) {
    if (engine::RectTransform* rect = AssignDragRectTransform.get()) PlaceOnUiPlane(*rect, pos);
}

bool UIDrag::PlaceOnUiPlane(engine::RectTransform& rect, const engine::Vector3& worldPos) {
    WQUIRoot* root = WQUIRoot::HasInstance() ? WQUIRoot::Instance() : nullptr;
    engine::Vector3 at{0.f};
    const std::optional<engine::Vector3> screen = MainCameraView::WorldToUIScreenPoint(worldPos);
    // `at` counts only when the camera gave a screen point and the rectangle's plane was hit. An
    // empty `screen` skips the second test.
    const bool onPlane = screen && UIScreenPoint::ScreenPointToWorldPointInRectangle(
                                       rect, {screen->x, screen->y}, root ? root->MainCanvas.get() : nullptr, at);
    rect.SetPosition(onPlane ? at : OffScreen);
    return onPlane;
}

} // namespace KV
