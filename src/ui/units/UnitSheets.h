#pragma once
#include <utility>

#include "contracts/IUnitSheets.h"
#include "ui/units/fit/UIFit.h"

namespace KV {

// The unit detail popup's sheets as the lower pages reach them: shows UIFit and opens
// the sheet once the page is active.
class UnitSheets final : public IUnitSheets {
public:
    void OnShowUnitProperty(IUnit* unit, const std::string& title, bool beSell, Action confirm,
                            Action cancel) override;
    void OnShowMonsterProperty(std::int32_t monsterId, const std::string& title, Action confirm,
                               Action cancel) override;
    void OnShowComponentProperty(IUnitComponent* component, bool sell, Action confirm, Action cancel) override;
    void OnMountComp(IUnit* unit, IUnitComponent* component, const std::string& title, bool showConfirm,
                     Action confirm, Action cancel) override;
    void OnReplaceComp(IUnit* unit, IUnitComponent* component, const std::string& title, bool showConfirm,
                       Action confirm, Action cancel) override;
    bool OnStrengthenUnit(IUnit* unit, Action confirm, Action cancel) override;
    void SetShowHeroFit(const UnitVO& hero) override;
    void ShowUnitSheet(IUnit* unit) override;
    void ShowComponentSheet(std::int32_t componentId) override;

    // Shows the popup; `open` runs once it is active.
    template <typename F>
    static void WithFit(F&& open) {
        UIFit* page = WQUIPage::ShowPage<UIFit>();
        if (!page) return;
        page->OnStart([open = std::forward<F>(open)](WQUIPage& shown) {
            if (auto* fit = dynamic_cast<UIFit*>(&shown)) open(*fit);
        });
    }
};

} // namespace KV
