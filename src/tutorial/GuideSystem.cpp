/*
 * Runs at most one guide at a time. Watch stores the watch object and asks the trigger registered
 * for the code; StartGuide builds a guide from that object and makes it current. TagGuide ends it
 * with its Tag, CloseGuide without. Either way the guide is retired first and destroyed on a later
 * frame.
 */
#include "tutorial/GuideSystem.h"

#include <stdexcept>
#include <string>

#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "engine/core/Log.h"
#include "tutorial/GuideBase.h"
#include "tutorial/Guides.h"
#include "tutorial/IGuideTrigger.h"

namespace KV {

GuideSystem::GuideSystem() {
    engine::log::Debug("Guide system: made");
    Register(GuideCode::MallLevelUpGuide, std::make_unique<OpenMallGuideTrigger>());
    Register(GuideCode::BeginBattingGuide, std::make_unique<BeginBattingGuideTrigger>());
    Register(GuideCode::DialogueGuide, std::make_unique<DialogueGuideTrigger>());
    Register(GuideCode::LevelUpGuide, std::make_unique<LevelUpGuideTrigger>());
    Register(GuideCode::ChallengeGuide, std::make_unique<ChallengeGuideTrigger>());
    Register(GuideCode::SummonGuide, std::make_unique<SummonGuideTrigger>());
    Register(GuideCode::SummonBeginGuide, std::make_unique<SummonBeginGuideTrigger>());
}

GuideSystem::~GuideSystem() = default;

void GuideSystem::Active() {
    ASingleton::Active();
    // Until this is set, Watch ignores every request.
    IsOn = true;
}

void GuideSystem::OnDestroy() {
    triggers.clear();
    order_.clear();
    ASingleton::OnDestroy();
}

void GuideSystem::Register(GuideCode guideCode, std::unique_ptr<IGuideTrigger> guideTrigger) {
    // The code joins order_ only after the insert succeeds, so both containers hold the same
    // codes, each once.
    if (!triggers.emplace(guideCode, std::move(guideTrigger)).second)
        throw std::invalid_argument("GuideSystem: guide " + GuideCodeName(guideCode) + " is registered twice");
    order_.push_back(guideCode);
}

GuideSystem* GuideSystem::Find() {
    // Does not create the hub when there is none; the static calls then do nothing.
    return SingletonHub::HasInstance() ? SingletonHub::Instance().Find<GuideSystem>() : nullptr;
}

GuideCode GuideSystem::Running() {
    GuideSystem* self = Find();
    return self && self->CurGuide ? self->CurGuide->GuideCode() : GuideCode::None;
}

void GuideSystem::Watch(GuideCode guideCode, GuideWatchObject::Ptr swapObject) {
    GuideSystem* self = Find();
    if (!self || !self->IsOn) return;
    // Another object for the running guide is refused, so SwapObject stays the one it was built
    // from. The same object passes on to the trigger's Check.
    if (self->CurGuide && self->CurGuide->GuideCode() == guideCode && swapObject != self->SwapObject) {
        engine::log::Info("Guide {} is already running", GuideCodeName(guideCode));
        return;
    }
    auto it = self->triggers.find(guideCode);
    if (it == self->triggers.end()) {
        engine::log::Info("Guide {} is not registered", GuideCodeName(guideCode));
        return;
    }
    // Stored before the trigger is pulled, because StartGuide builds from it. It stays stored even
    // when Check refuses.
    self->SwapObject = std::move(swapObject);
    if (it->second->Check()) it->second->PullTrigger();
}

void GuideSystem::StartGuide(std::unique_ptr<GuideBase> guide) {
    // The running guide is closed without its Tag, even if the new one then fails to build.
    CloseGuide(GuideCode::None);
    GuideSystem* self = Find();
    if (!self || !guide) return;
    std::string error;
    const GuideWatchObject empty;
    const GuideWatchObject& watch = self->SwapObject ? *self->SwapObject : empty;
    if (!guide->Build(watch, error)) {
        engine::log::Warning("GuideSystem: {} cannot start: {}", GuideCodeName(guide->GuideCode()), error);
        // Strips whatever part of the chain was made; the failed guide never becomes CurGuide.
        guide->Exit();
        self->retired_.push_back(std::move(guide));
        self->Retire();
        return;
    }
    // Must be current before Start, since a guide that ends during Start comes back through
    // TagGuide, which looks at CurGuide.
    self->CurGuide = std::move(guide);
    self->CurGuide->Start();
}

void GuideSystem::TagGuide(GuideCode guideCode) {
    GuideSystem* self = Find();
    if (!self || !self->CurGuide) return;
    // A guide that is no longer current cannot end the one that replaced it.
    if (guideCode != GuideCode::None && guideCode != self->CurGuide->GuideCode()) return;
    // Tag runs first, while the chain still has its targets.
    self->CurGuide->Tag();
    self->CurGuide->Exit();
    self->Retire();
}

void GuideSystem::CloseGuide(GuideCode guideCode) {
    GuideSystem* self = Find();
    if (!self || !self->CurGuide) return;
    if (guideCode != GuideCode::None && guideCode != self->CurGuide->GuideCode()) return;
    self->CurGuide->Exit();
    self->Retire();
}

// A guide often ends from inside its own Execute, called by one of its steps. Destroying it there
// would free objects whose methods are still running, so it waits in retired_.
void GuideSystem::Retire() {
    if (CurGuide) retired_.push_back(std::move(CurGuide));
    // One timer serves all guides retired before it fires: closing A and failing to build B in the
    // same frame schedules a single drop for both.
    if (dropScheduled_ || retired_.empty()) return;
    dropScheduled_ = true;
    qo_Timer::NextFrameExecute([] {
        if (GuideSystem* self = Find()) {
            self->dropScheduled_ = false;
            self->retired_.clear();
        }
    });
}

// Goes through order_ so that the triggers are tagged in the order of registration.
void GuideSystem::TagAll() {
    if (GuideSystem* self = Find())
        for (GuideCode code : self->order_) self->triggers.at(code)->Tag();
}

void GuideSystem::UnTagAll() {
    if (GuideSystem* self = Find())
        for (GuideCode code : self->order_) self->triggers.at(code)->UnTag();
}

} // namespace KV
