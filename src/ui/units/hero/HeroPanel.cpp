#include "ui/units/hero/HeroPanel.h"

namespace KV {

HeroPanel::HeroPanel() = default;
HeroPanel::~HeroPanel() = default;

void HeroPanel::Bind(WQUIPage& /*page*/, engine::Transform& /*mount*/) {}

void HeroPanel::SetShowHeroFit(const UnitVO& /*hero*/) {}

void HeroPanel::Close(std::function<void()> done) {
    if (done) done();
}

void HeroPanel::Hide() {}

bool HeroPanel::Shown() const { return false; }

} // namespace KV
