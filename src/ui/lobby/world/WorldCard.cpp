/*
 * Fills one card of a world strip from a world record and the player's standing. Refresh is the
 * entry: it looks up each part by its path and sets picture, lock, position, id and caption. A
 * part or component that is not found is skipped, so a card with fewer parts still gets the rest.
 */
#include "ui/lobby/world/WorldCard.h"

#include "core/hub/SingletonHub.h"
#include "core/media/SpriteDictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/world/WorldVO.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/lobby/world/WorldStanding.h"

namespace KV {

std::string WorldCard::SpriteName(const WorldVO& world) { return "worldSprite_" + std::to_string(world.Icon); }

void WorldCard::Refresh(engine::Transform& card, const WorldVO& world, int index, std::int32_t progress,
                        std::int32_t missions, bool locked) {
    if (engine::GameObject* face = Part(card, FacePath))
        if (auto* image = face->GetComponent<engine::Image>()) image->SetSprite(SpriteDictionary::GetUISprite(SpriteName(world)));
    SetShown(Part(card, LockPath), locked);
    // The index counts from 0 and the card from 1, so index 0 reads "1".
    SetText(card, SerialPath, std::to_string(index + 1));
    SetText(card, IdPath, std::to_string(world.ID));
    const std::string caption = Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(StageCaption);
    // With progress 3 of 10 missions, the caption text is followed by "3/10".
    SetText(card, TextPath, WorldStanding::CardText(caption, progress, missions));
}

engine::GameObject* WorldCard::Part(const engine::Transform& card, std::string_view path) {
    engine::Transform* part = card.Find(path);
    return part ? &part->gameObject() : nullptr;
}

void WorldCard::SetText(const engine::Transform& card, std::string_view path, const std::string& text) {
    if (engine::GameObject* part = Part(card, path))
        if (auto* label = part->GetComponent<engine::Text>()) label->SetText(text);
}

void WorldCard::SetShown(engine::GameObject* part, bool shown) {
    // Compares the part's own flag first, so a refresh that changes nothing makes no SetActive
    // call.
    if (part && part->activeSelf() != shown) part->SetActive(shown);
}

} // namespace KV
