#pragma once
#include <string>

#include "tutorial/GuideBase.h"
#include "tutorial/GuideTriggerBase.h"

namespace KV {

// The guides and their triggers. Each guide builds its chain of steps from the watch
// object; every step completes on a click unless said otherwise.

// The first-world call button (one object): one step; raises FirstSummon on entry.
class SummonBeginGuide : public GuideBase {
public:
    SummonBeginGuide() : GuideBase(GuideShapeType::Rect, KV::GuideCode::SummonBeginGuide) {}
    bool Build(const GuideWatchObject& watch, std::string& error) override;
    void Tag() override {}
    void UnTag() override {}
};
class SummonBeginGuideTrigger : public GuideTriggerBase<SummonBeginGuide> {
public:
    bool Check() override;
};

// The call-unit page (its mark and its close button): two steps.
class SummonGuide : public GuideBase {
public:
    SummonGuide() : GuideBase(GuideShapeType::Rect, KV::GuideCode::SummonGuide) {}
    bool Build(const GuideWatchObject& watch, std::string& error) override;
    void Tag() override {}
    void UnTag() override {}
};
class SummonGuideTrigger : public GuideTriggerBase<SummonGuide> {
public:
    bool Check() override;
};

// The lobby's level-up path, found by name in the watch list: "LevelUp", then the
// first entry containing "Brief", then the one containing "Upgrade_Container_UILobby".
class LevelUpGuide : public GuideBase {
public:
    LevelUpGuide() : GuideBase(GuideShapeType::Rect, KV::GuideCode::LevelUpGuide) {}
    bool Build(const GuideWatchObject& watch, std::string& error) override;
    void Tag() override;
    void UnTag() override {}
};
class LevelUpGuideTrigger : public GuideTriggerBase<LevelUpGuide> {
public:
    bool Check() override;
};

// The lobby's challenge path: "World", then the entry containing "Start_Container_UILobby".
class ChallengeGuide : public GuideBase {
public:
    ChallengeGuide() : GuideBase(GuideShapeType::Rect, KV::GuideCode::ChallengeGuide) {}
    bool Build(const GuideWatchObject& watch, std::string& error) override;
    void Tag() override;
    void UnTag() override {}
};
class ChallengeGuideTrigger : public GuideTriggerBase<ChallengeGuide> {
public:
    bool Check() override;
};

// The first-battle dialogue over the line-up's units (one scene object).
class DialogueGuide : public GuideBase {
public:
    DialogueGuide() : GuideBase(GuideShapeType::Rect, KV::GuideCode::DialogueGuide) {}
    bool Build(const GuideWatchObject& watch, std::string& error) override;
    void Tag() override;
    void UnTag() override {}
};
class DialogueGuideTrigger : public GuideTriggerBase<DialogueGuide> {
public:
    bool Check() override;
};

// The fight button after the dialogue (one object).
class BeginBattingGuide : public GuideBase {
public:
    BeginBattingGuide() : GuideBase(GuideShapeType::Rect, KV::GuideCode::BeginBattingGuide) {}
    bool Build(const GuideWatchObject& watch, std::string& error) override;
    void Tag() override;
    void UnTag() override {}
};
class BeginBattingGuideTrigger : public GuideTriggerBase<BeginBattingGuide> {
public:
    bool Check() override;
};

// The mall: its button, the box button and the box view (list entries 0 to 2).
class OpenMallGuide : public GuideBase {
public:
    OpenMallGuide() : GuideBase(GuideShapeType::Rect, KV::GuideCode::MallLevelUpGuide) {}
    bool Build(const GuideWatchObject& watch, std::string& error) override;
    void Tag() override;
    void UnTag() override;
};
class OpenMallGuideTrigger : public GuideTriggerBase<OpenMallGuide> {
public:
    // Holds only while FirstOpenMall is negative; then sets it to 0.
    bool Check() override;
};

// A held press on one scene object; not registered with the guide system.
class PressAccGuide : public GuideBase {
public:
    PressAccGuide() : GuideBase(GuideShapeType::Circle, KV::GuideCode::PressAccGuide) {}
    bool Build(const GuideWatchObject& watch, std::string& error) override;
    void Tag() override;
    void UnTag() override;
};
class PressAccGuideTrigger : public GuideTriggerBase<PressAccGuide> {
public:
    bool Check() override;
};

} // namespace KV
