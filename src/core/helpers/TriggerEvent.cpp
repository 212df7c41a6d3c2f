/*
 * Hands each contact to its subscriber, then notes entering and staying ones under their tag for
 * IsTrigger to find, until LateUpdate clears the frame. Exits reach their callback only.
 */
#include "core/helpers/TriggerEvent.h"

namespace KV {

bool TriggerEvent::IsTrigger(const std::string& tag, engine::Collider*& trigger) { return tags_.Query(tag, trigger); }

void TriggerEvent::OnTriggerEnter(engine::Collider& other) {
    // The callback may destroy the collider; this reference tells afterwards whether it is still
    // there to be noted.
    engine::Ref<engine::Collider> alive(&other);
    if (OnTrigger) OnTrigger(other);
    if (alive.Exists()) tags_.Note(other, &other);
}

bool Trigger2DEvent::IsTrigger(const std::string& tag, engine::Collider*& trigger) { return tags_.Query(tag, trigger); }

void Trigger2DEvent::Contact(engine::Collider& other, const std::function<void(engine::Collider&)>& callback) {
    engine::Ref<engine::Collider> alive(&other);
    if (callback) callback(other);
    if (alive.Exists()) tags_.Note(other, &other);
}

void Trigger2DEvent::OnTriggerEnter2D(engine::Collider& other) { Contact(other, OnTrigger); }
void Trigger2DEvent::OnTriggerStay2D(engine::Collider& other) { Contact(other, OnTriggerStay); }
void Trigger2DEvent::OnTriggerExit2D(engine::Collider& other) {
    if (OnTriggerExit) OnTriggerExit(other);
}

} // namespace KV
