#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A control that runs onClick when clicked while interactable.
class Button : public ComponentOf<Button, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
};

} // namespace engine
