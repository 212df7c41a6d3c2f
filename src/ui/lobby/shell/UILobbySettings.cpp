/*
 * Wires the lobby's music and sound toggles and its language button, and switches captions between
 * Chinese and English variants. InitSetting finds the triggers and keeps the objects the click
 * handlers need later in musicToggle, soundToggle and settingsBlock. The language button hides the
 * settings block as it opens UILanguageChange, and OnLanguageChanged shows the block again, so
 * both methods rely on the same settingsBlock. A trigger or child that is not found is skipped
 * without an error.
 */
#include "ui/lobby/shell/UILobby.h"

#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "data/store/PrefCentre.h"
#include "data/tables/language/LanguageArea.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/language/UILanguageChange.h"
#include "ui/framework/trigger/UIBaseTrigger.h"

// The settings block of the lobby (music and sound toggles, the language button) and
// the language variants of the lobby's captions.

namespace KV {
namespace {

constexpr const char* MusicKey = "BGM_VOL";
constexpr const char* SoundKey = "AE_VOL";

void ShowToggle(engine::GameObject* toggle, bool open) {
    if (!toggle) return;
    if (engine::Transform* on = toggle->transform().Find("Open")) on->gameObject().SetActive(open);
    if (engine::Transform* off = toggle->transform().Find("Close")) off->gameObject().SetActive(!open);
}

// Accepts null, so callers can pass the result of Find unchecked, and leaves an object alone when
// its state already fits.
void SetVariant(engine::Transform* t, bool on) {
    if (t && t->gameObject().activeSelf() != on) t->gameObject().SetActive(on);
}

} // namespace

void UILobby::InitSetting() {
    AudioSystem& audio = Singleton<AudioSystem>::Dock();
    if (UIBaseTrigger* music = Trigger(E_UITrigger::Music_Container_UILobby)) {
        musicToggle = &music->gameObject();
        ShowToggle(musicToggle.get(), audio.MusicVol() > 0.f);
        music->onClick.Set([this](engine::GameObject*) {
            AudioSystem& sound = Singleton<AudioSystem>::Dock();
            // A click knows two levels only: a volume of 0.4 goes to 0, and the next click gives
            // 1, not 0.4.
            const float volume = sound.MusicVol() > 0.f ? 0.f : 1.f;
            sound.TurnBGVol(volume, 1.f);
            Singleton<PrefCentre>::Dock().SetFloat(MusicKey, volume);
            ShowToggle(musicToggle.get(), volume > 0.f);
        });
        // The settings block is reached as the grandparent of the music trigger, so moving that
        // trigger in the template changes which object is hidden and shown as the block.
        if (engine::Transform* parent = music->transform().parent()) settingsBlock = parent->parent();
    }
    if (UIBaseTrigger* sound = Trigger(E_UITrigger::Audio_Container_UILobby)) {
        soundToggle = &sound->gameObject();
        ShowToggle(soundToggle.get(), audio.AEVol() > 0.f);
        sound->onClick.Set([this](engine::GameObject*) {
            AudioSystem& system = Singleton<AudioSystem>::Dock();
            const float volume = system.AEVol() > 0.f ? 0.f : 1.f;
            system.TurnAEvol(volume, 1.f);
            Singleton<PrefCentre>::Dock().SetFloat(SoundKey, volume);
            ShowToggle(soundToggle.get(), volume > 0.f);
        });
    }
    engine::Transform* block = settingsBlock.get();
    if (!block) return;
    if (engine::Transform* button = block->Find("GameObject/Button")) {
        UIBaseTrigger::Get(&button->gameObject())->onClick.Set([this](engine::GameObject*) {
            // The block stays hidden until OnLanguageChanged shows it again.
            WQUIPage::ShowPage<UILanguageChange>();
            SetVariant(settingsBlock.get(), false);
        });
    }
    if (engine::Transform* parent = block->parent()) languageList = parent->Find("LanguageList");
    SetVariant(languageList.get(), false);
    SetVariant(block, true);
}

void UILobby::OnLanguageChanged() {
    const LanguageArea area = LanguageVODictionary::Area;
    const bool chinese = area == LanguageArea::SimpleChinese || area == LanguageArea::TraditionalChinese;
    const bool english = area == LanguageArea::English;
    // In other languages the captions keep the variant they have; only the settings block is
    // restored below.
    if (chinese || english) {
        std::vector<std::pair<engine::Transform*, bool>> variants;
        auto pair = [&](engine::Transform* root, const std::string& ch, const std::string& en) {
            if (!root) return;
            variants.emplace_back(root->Find(ch), true);
            variants.emplace_back(root->Find(en), false);
        };
        engine::Transform* cards = nullptr;
        if (UIBaseTrigger* select = Trigger(E_UITrigger::SelectWorld_World_UILobby))
            cards = select->transform().Find("Viewport/Content/MapPanel/Map/Name/serial/nameIcon");
        if (cards) variants.emplace_back(cards->Find("en"), false);
        if (UIBaseTrigger* select = Trigger(E_UITrigger::Select_World_UILobby)) pair(&select->transform(), "ch", "en");
        if (UIBaseTrigger* map = Trigger(E_UITrigger::Map_Container_UILobby)) {
            pair(&map->transform(), "Name/ch", "Name/en");
            pair(&map->transform(), "Restart_Container_UILobby/ch", "Restart_Container_UILobby/en");
            pair(&map->transform(), "Continue_Container_UILobby/ch", "Continue_Container_UILobby/en");
        }
        // A variant shows when its flag equals the current choice. In English chinese is false, so
        // "ch" (true) goes off and "en" (false) goes on.
        for (auto [t, isChinese] : variants) SetVariant(t, isChinese == chinese);
        if (cards)
            if (auto* image = cards->gameObject().GetComponent<engine::Image>()) image->SetEnabled(chinese);
    }
    SetVariant(settingsBlock.get(), true);
}

} // namespace KV
