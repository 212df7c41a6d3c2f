#include "ui/lobby/shell/UILobby.h"

#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/trigger/UIBaseTrigger.h"

// The lobby's content-page operations that stay with the page shell: the gift clocks'
// stop, the red-dot refresh and the video rows' availability.

namespace KV {

void UILobby::ClearGiftClocks() {
    for (auto& handle : GiftHandles) qo_Timer::Cancel(&handle);
    GiftHandles.clear();
}

void UILobby::RefreshRedDot() {
    RefreshLevelUp2();
    RefreshTreasureBox();
}

void UILobby::RefreshADBtn(bool available) {
    if (!isActivated) return;
    const std::int32_t caption = available ? 900114 : 900117;
    const std::string text = Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(caption);
    for (const auto& [group, rows] : RechargeViewGos) {
        for (const auto& ref : rows) {
            engine::GameObject* row = ref.get();
            if (!row || row->name().find("AD") == std::string::npos) continue;
            for (const char* path : {"numBg", "Icon", "AdCont/Ad"})
                if (engine::Transform* part = row->transform().Find(path))
                    if (auto* image = part->gameObject().GetComponent<engine::Image>())
                        image->SetMaterial(available ? nullptr : Source::Public::UIGrayMaterial());
            if (engine::Transform* label = row->transform().Find("AdCont/Ad/Text"))
                if (auto* rich = label->gameObject().GetComponent<engine::Text>()) rich->SetText(text);
            if (auto* trigger = row->GetComponent<UIBaseTrigger>()) trigger->SetEnabled(available);
        }
    }
}

} // namespace KV
