#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class RectTransform;
class Toggle;
} // namespace engine

namespace KV {

// The run's perks in two tabs by kind, fates (1) and magics (2), one row each with its
// icon, level, name and description.
class UIMagic : public TWQUIPage<UIMagic> {
public:
    enum class ShowOption : std::int32_t { NoShow = 0, Fate = 1, Magic = 2 };

    static constexpr std::int32_t panelMaxHeight = 552;
    static constexpr std::int32_t itemHeight = 150;
    static constexpr float PanelTime = 0.2f;
    static constexpr const char* selectBtnCol = "#653732";

    UIMagic();

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // Fills the list with the run's perks of that kind; nothing when it is shown already.
    void ShowMagicList(ShowOption kind);
    void SwitchOptionButtonState(ShowOption kind);
    void ClearMagicViewGos();
    // Shrinks the panel away, then closes the page.
    void Close();
    // The tab clicks.
    void OnTab(ShowOption kind);

    engine::Ref<engine::GameObject> ItemPref;
    engine::Ref<engine::RectTransform> PanelRTF;
    engine::Ref<engine::Toggle> fateToggle;
    engine::Ref<engine::Toggle> magicToggle;
    engine::Ref<engine::GameObject> top;
    // The rows shown, by magic record id.
    std::map<std::int32_t, engine::Ref<engine::GameObject>> magicUiGos;
    ShowOption curState = ShowOption::NoShow;
};

} // namespace KV
