/*
 * Defines when each tutorial guide may start, which steps it runs and what it writes when done.
 * Each trigger's Check compares saved counters from GuideKey, and the summon guides also look at
 * map progress. Build then picks its targets out of the watch object by index or name and chains
 * one step per target. Targets are tested before the first Add, so a failed build leaves no
 * half-made chain, only an error text.
 */
#include "tutorial/Guides.h"

#include <memory>

#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tutorial/GuideKey.h"
#include "tutorial/GuideNode.h"
#include "tutorial/GuideSteps.h"

namespace KV {
namespace {

// Every target found, or false with the first missing one named in `error`.
bool AllFound(std::initializer_list<std::pair<engine::GameObject*, const char*>> targets, std::string& error) {
    // The list order is the order of the report: with two targets missing, only the earlier one is
    // named.
    for (const auto& [go, what] : targets) {
        if (go) continue;
        error = std::string("the watch object has no ") + what;
        return false;
    }
    return true;
}

// The first world's early gates, where the summon guides run.
bool InFirstWorldStart() {
    const SaveObject& save = Model::SaveObject();
    // Holds on map 1 while MaxMission is 2 or less; reaching mission 3 or map 2 ends it for good
    // as long as progress only grows.
    return save.MaxMap == 1 && save.MaxMission < 3;
}

} // namespace

bool SummonBeginGuide::Build(const GuideWatchObject& watch, std::string& error) {
    engine::GameObject* button = watch.At(0);
    if (!AllFound({{button, "call-troop button"}}, error)) return false;
    Add(std::make_unique<SummonBeginGuideNode>(button));
    return true;
}

// Needs a counter still at 0 or below, so the first raise of FirstSummon shuts this guide out.
bool SummonBeginGuideTrigger::Check() { return GuideKey::Get(GuideKey::FirstSummon) <= 0 && InFirstWorldStart(); }

// Reads the entries by index, so the watch point must give the mark first and the close button
// second.
bool SummonGuide::Build(const GuideWatchObject& watch, std::string& error) {
    engine::GameObject* mark = watch.At(0);
    engine::GameObject* close = watch.At(1);
    if (!AllFound({{mark, "entry 0 (the page's mark)"}, {close, "entry 1 (the close button)"}}, error)) return false;
    Add(std::make_unique<SummonGuideNode>(mark))->Add(std::make_unique<CloseSummonGuideNode>(close));
    return true;
}

// Shares FirstSummon with SummonBeginGuide but allows one more value: at 1 that guide is refused
// and this one still starts, at 2 both are refused.
bool SummonGuideTrigger::Check() { return GuideKey::Get(GuideKey::FirstSummon) <= 1 && InFirstWorldStart(); }

bool LevelUpGuide::Build(const GuideWatchObject& watch, std::string& error) {
    // The exact match keeps a longer name that merely contains "LevelUp" from being taken; the
    // other two match on a part of the name.
    engine::GameObject* open = watch.Named("LevelUp", false);
    engine::GameObject* brief = watch.Named("Brief", true);
    engine::GameObject* upgrade = watch.Named("Upgrade_Container_UILobby", true);
    if (!AllFound({{open, "entry \"LevelUp\""}, {brief, "entry with \"Brief\""},
                   {upgrade, "entry with \"Upgrade_Container_UILobby\""}},
                  error))
        return false;
    Add(std::make_unique<OpenLevelUpViewGuideNode>(open))
        ->Add(std::make_unique<EnterLevelUpViewGuideNode>(brief))
        ->Add(std::make_unique<LevelUpViewGuideNode>(upgrade));
    return true;
}

void LevelUpGuide::Tag() { GuideKey::Raise(GuideKey::FirstLevel); }

bool LevelUpGuideTrigger::Check() { return GuideKey::Get(GuideKey::FirstLevel) <= 0; }

bool ChallengeGuide::Build(const GuideWatchObject& watch, std::string& error) {
    engine::GameObject* world = watch.Named("World", false);
    engine::GameObject* start = watch.Named("Start_Container_UILobby", true);
    if (!AllFound({{world, "entry \"World\""}, {start, "entry with \"Start_Container_UILobby\""}}, error)) return false;
    Add(std::make_unique<OpenChallengeViewNode>(world))->Add(std::make_unique<ChallengeNode>(start));
    return true;
}

void ChallengeGuide::Tag() { GuideKey::Set(GuideKey::FirstChallenge, 1); }

// Waits for the level-up guide: FirstLevel must be above 0 before this one can start. With
// FirstLevel 1 and FirstChallenge 0 it holds, and the 1 written by Tag ends it.
bool ChallengeGuideTrigger::Check() {
    return GuideKey::Get(GuideKey::FirstLevel) > 0 && GuideKey::Get(GuideKey::FirstChallenge) <= 0;
}

bool DialogueGuide::Build(const GuideWatchObject& watch, std::string& error) {
    engine::GameObject* target = watch.At(0);
    if (!AllFound({{target, "dialogue target"}}, error)) return false;
    // The lines get the position the target has at this moment, so it must already stand in its
    // place when the watch point is announced.
    Add(std::make_unique<DialogueGuideNode>(target, DialogueGuideNode::BattleLines(target->transform().position())));
    return true;
}

void DialogueGuide::Tag() { GuideKey::Set(GuideKey::FirstDialogue, 1); }

// Values 0 and 1 both let the dialogue start; it takes a 2 to shut it out.
bool DialogueGuideTrigger::Check() { return GuideKey::Get(GuideKey::FirstDialogue) < 2; }

bool BeginBattingGuide::Build(const GuideWatchObject& watch, std::string& error) {
    engine::GameObject* button = watch.At(0);
    if (!AllFound({{button, "fight button"}}, error)) return false;
    Add(std::make_unique<BeginBattingGuideNode>(button));
    return true;
}

void BeginBattingGuide::Tag() { GuideKey::Raise(GuideKey::FirstBattle); }

bool BeginBattingGuideTrigger::Check() { return GuideKey::Get(GuideKey::FirstBattle) < 2; }

bool OpenMallGuide::Build(const GuideWatchObject& watch, std::string& error) {
    engine::GameObject* mall = watch.At(0);
    engine::GameObject* box = watch.At(1);
    engine::GameObject* view = watch.At(2);
    if (!AllFound({{mall, "entry 0 (the mall button)"}, {box, "entry 1 (the box button)"},
                   {view, "entry 2 (the box view)"}},
                  error))
        return false;
    Add(std::make_unique<OpenMallGuideNode>(mall))
        ->Add(std::make_unique<OpenMallBoxGuideNode>(box))
        ->Add(std::make_unique<OpenMallBoxViewGuideNode>(view));
    return true;
}

void OpenMallGuide::Tag() { GuideKey::Raise(GuideKey::FirstOpenMall); }

// Resets only a counter of 3 or less: 3 goes back to 0, while 4 stays 4, so progress past that
// point survives.
void OpenMallGuide::UnTag() {
    if (GuideKey::Get(GuideKey::FirstOpenMall) <= 3) GuideKey::Set(GuideKey::FirstOpenMall, 0);
}

// Asking changes the answer: a counter of -1 is set to 0 and gives true, and the next call sees 0
// and gives false. Call it only when the guide is to start at once, since a start that then fails
// does not restore the negative value.
bool OpenMallGuideTrigger::Check() {
    if (GuideKey::Get(GuideKey::FirstOpenMall) >= 0) return false;
    GuideKey::Set(GuideKey::FirstOpenMall, 0);
    return true;
}

bool PressAccGuide::Build(const GuideWatchObject& watch, std::string& error) {
    engine::GameObject* target = watch.At(0);
    if (!AllFound({{target, "press target"}}, error)) return false;
    Add(std::make_unique<PressAccGuideNode0>(target));
    return true;
}

void PressAccGuide::Tag() { GuideKey::Raise(GuideKey::PressAccGuide); }

// Resets whatever the counter holds, without the upper limit that OpenMallGuide keeps.
void PressAccGuide::UnTag() { GuideKey::Set(GuideKey::PressAccGuide, 0); }

bool PressAccGuideTrigger::Check() { return GuideKey::Get(GuideKey::PressAccGuide) < 2; }

} // namespace KV
