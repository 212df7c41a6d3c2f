#pragma once
#include <functional>
#include <string>

#include "core/helpers/ContactTags.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace KV {

// Relays the trigger contacts of its object: every contact that begins goes to
// OnTrigger, and IsTrigger(tag) tells whether an object of that tag touched this one
// during the current frame.
class TriggerEvent : public engine::ComponentOf<TriggerEvent>, public engine::ContactListener {
public:
    TriggerEvent() { WantLateUpdate(); }
    // A copy watches nothing and has no subscriber yet.
    TriggerEvent(const TriggerEvent& other) : engine::ComponentOf<TriggerEvent>(other) {}

    std::function<void(engine::Collider&)> OnTrigger;

    // The first ask of a tag starts watching it (and answers false).
    bool IsTrigger(const std::string& tag, engine::Collider*& trigger);
    void OnTriggerEnter(engine::Collider& other) override;
    const std::vector<std::string>& colliTags() const { return tags_.Tags(); }

protected:
    void LateUpdate() override { tags_.ClearFrame(); }
    void OnDestroy() override { tags_.Clear(); }

private:
    ContactTags<engine::Collider*> tags_;
};

// The same for two-dimensional triggers, with stay and exit notices as well. Our
// physics is three-dimensional; a two-dimensional backend calls the *2D entries.
class Trigger2DEvent : public engine::ComponentOf<Trigger2DEvent> {
public:
    Trigger2DEvent() { WantLateUpdate(); }
    Trigger2DEvent(const Trigger2DEvent& other) : engine::ComponentOf<Trigger2DEvent>(other) {}

    std::function<void(engine::Collider&)> OnTrigger;
    std::function<void(engine::Collider&)> OnTriggerStay;
    std::function<void(engine::Collider&)> OnTriggerExit;

    bool IsTrigger(const std::string& tag, engine::Collider*& trigger);
    void OnTriggerEnter2D(engine::Collider& other);
    void OnTriggerStay2D(engine::Collider& other);
    void OnTriggerExit2D(engine::Collider& other);

protected:
    void LateUpdate() override { tags_.ClearFrame(); }
    void OnDestroy() override { tags_.Clear(); }

private:
    void Contact(engine::Collider& other, const std::function<void(engine::Collider&)>& callback);
    ContactTags<engine::Collider*> tags_;
};

} // namespace KV
