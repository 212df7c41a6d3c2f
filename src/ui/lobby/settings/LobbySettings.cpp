/*
 * Wires the lobby's music and sound toggles and its language button, and swaps the page's Chinese
 * and English label objects. InitSetting has to run first: it stores the settings block and the
 * language list in view_, and OnLanguageChanged later uses that block. The language button hides
 * the block while the language page is up, and OnLanguageChanged brings it back.
 */
#include "ui/lobby/settings/LobbySettings.h"

#include <functional>

#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "data/store/PrefCentre.h"
#include "data/tables/language/LanguageArea.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "uikit/language/UILanguageChange.h"
#include "uikit/page/E_UITrigger.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

constexpr const char* MusicKey = "BGM_VOL";
constexpr const char* SoundKey = "AE_VOL";

// Exactly one of the two pictures is left on when both exist; a missing one is skipped.
void ShowToggle(engine::GameObject* toggle, bool open) {
    if (!toggle) return;
    if (engine::Transform* on = toggle->transform().Find("Open")) on->gameObject().SetActive(open);
    if (engine::Transform* off = toggle->transform().Find("Close")) off->gameObject().SetActive(!open);
}

// Skips a missing object, so callers can pass the result of Find directly, and leaves one alone
// that already has the wanted state.
void SetVariant(engine::Transform* t, bool on) {
    if (t && t->gameObject().activeSelf() != on) t->gameObject().SetActive(on);
}

} // namespace

void LobbySettings::InitSetting() {
    // A toggle shows "Open" while its volume is above 0; a click switches between 0 and
    // 1, which the audio service keeps in the store and the device preferences keep too.
    using Volume = float (AudioSystem::*)() const;
    using Turn = void (AudioSystem::*)(float, float, std::function<void()>);
    // Member pointers for reading and setting the volume let one routine serve both toggles. It
    // returns null when the page has no such trigger, and the field then stays as it was.
    auto bind = [this](E_UITrigger name, engine::Ref<engine::GameObject>& field, Volume volume, Turn turn,
                       const char* key) -> UIBaseTrigger* {
        UIBaseTrigger* toggle = page_.Trigger(name);
        if (!toggle) return nullptr;
        field = &toggle->gameObject();
        ShowToggle(field.get(), (Singleton<AudioSystem>::Dock().*volume)() > 0.f);
        // The handler refers to the field itself, not to a copy, so the field must live as long as
        // the toggle can be clicked.
        toggle->onClick.Set([&field, volume, turn, key](engine::GameObject*) {
            AudioSystem& audio = Singleton<AudioSystem>::Dock();
            // A volume of 0.4 goes to 0, and the next click gives 1, not 0.4.
            const float next = (audio.*volume)() > 0.f ? 0.f : 1.f;
            (audio.*turn)(next, 1.f, {});
            Singleton<PrefCentre>::Dock().SetFloat(key, next);
            ShowToggle(field.get(), next > 0.f);
        });
        return toggle;
    };
    // The settings block is found from the music toggle, two levels up. Without that toggle it is
    // not set here.
    if (UIBaseTrigger* music = bind(E_UITrigger::Music_Container_UILobby, view_.musicToggle, &AudioSystem::MusicVol,
                                    &AudioSystem::TurnBGVol, MusicKey))
        if (engine::Transform* parent = music->transform().parent()) view_.settingsBlock = parent->parent();
    // Bound before the check on the block, so the sound toggle works even when there is none.
    bind(E_UITrigger::Audio_Container_UILobby, view_.soundToggle, &AudioSystem::AEVol, &AudioSystem::TurnAEvol,
         SoundKey);
    engine::Transform* block = view_.settingsBlock.get();
    if (!block) return;
    if (engine::Transform* button = block->Find("GameObject/Button")) {
        UIBaseTrigger::Get(&button->gameObject())->onClick.Set([this](engine::GameObject*) {
            WQUIPage::ShowPage<UILanguageChange>();
            SetVariant(view_.settingsBlock.get(), false);
        });
    }
    // The language list is looked up beside the block, under the same parent. It starts hidden and
    // the block starts shown.
    if (engine::Transform* parent = block->parent()) view_.languageList = parent->Find("LanguageList");
    SetVariant(view_.languageList.get(), false);
    SetVariant(block, true);
}

void LobbySettings::OnLanguageChanged() {
    const LanguageArea area = LanguageVODictionary::Area;
    const bool chinese = area == LanguageArea::SimpleChinese || area == LanguageArea::TraditionalChinese;
    const bool english = area == LanguageArea::English;
    // In any other language the labels keep their present state, and only the settings block is
    // shown again.
    if (chinese || english) {
        std::vector<std::pair<engine::Transform*, bool>> variants;
        // The flag marks the Chinese object of each pair. Either may be null, which SetVariant
        // ignores.
        auto pair = [&](engine::Transform* root, const std::string& ch, const std::string& en) {
            if (!root) return;
            variants.emplace_back(root->Find(ch), true);
            variants.emplace_back(root->Find(en), false);
        };
        engine::Transform* cards = nullptr;
        if (UIBaseTrigger* select = page_.Trigger(E_UITrigger::SelectWorld_World_UILobby))
            cards = select->transform().Find("Viewport/Content/MapPanel/Map/Name/serial/nameIcon");
        // Only the English label is a child here; its Chinese counterpart is the image on the icon
        // itself, which is switched on or off below.
        if (cards) variants.emplace_back(cards->Find("en"), false);
        if (UIBaseTrigger* select = page_.Trigger(E_UITrigger::Select_World_UILobby))
            pair(&select->transform(), "ch", "en");
        if (UIBaseTrigger* map = page_.Trigger(E_UITrigger::Map_Container_UILobby)) {
            pair(&map->transform(), "Name/ch", "Name/en");
            pair(&map->transform(), "Restart_Container_UILobby/ch", "Restart_Container_UILobby/en");
            pair(&map->transform(), "Continue_Container_UILobby/ch", "Continue_Container_UILobby/en");
        }
        // In English, chinese is false: a Chinese object gives true == false and is hidden, an
        // English one gives false == false and is shown.
        for (auto [t, isChinese] : variants) SetVariant(t, isChinese == chinese);
        if (cards)
            if (auto* image = cards->gameObject().GetComponent<engine::Image>()) image->SetEnabled(chinese);
    }
    SetVariant(view_.settingsBlock.get(), true);
}

} // namespace KV
