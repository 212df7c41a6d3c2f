/*
 * Holds the steps that need more than a plan. The dialogue step ends in one of two ways: with
 * lines, the overlay's close action calls its Exit directly; without lines, it reports success a
 * frame later and the guide calls Exit.
 */
#include "tutorial/GuideSteps.h"

#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/ITroop.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "tutorial/Guidance.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/UIGuide.h"

namespace KV {

DialogueGuideNode::DialogueGuideNode(engine::GameObject* target, std::vector<DialogueVO> dialogueLines)
    : GuideNode(target, GuideNodeType::SceneObj, GuideNodeOperateType::Click), lines(std::move(dialogueLines)) {}

DialogueGuideNode::~DialogueGuideNode() { nextHandle_.Cancel(); }

void DialogueGuideNode::OnClear() { nextHandle_.Cancel(); }

std::vector<DialogueVO> DialogueGuideNode::BattleLines(engine::Vector3 position) {
    std::vector<DialogueVO> out;
    IBattleModel* battle = Model::Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    ITroop* troop = manager ? manager->PlayerTroop() : nullptr;
    // No battle, manager or troop gives an empty list, which Enter handles.
    if (!troop) return out;
    auto& units = Singleton<UnitVODictionary>::Dock();
    troop->ForEach([&](std::int32_t id) {
        const UnitVO vo = units.GetUnitVOByID(id);
        // Of three ids, one of another function type and one without an active unit, a single line
        // remains.
        if (vo.FunctionType != UnitVO::FunctionWarrior && vo.FunctionType != UnitVO::FunctionMilitary) return;
        if (manager->GetActiveUnitByUnitID(id)) out.emplace_back(id, LineText, position);
    });
    return out;
}

void DialogueGuideNode::SetMark(Guidance* mask) {
    GuideNode::SetMark(mask);
    // The base call has just shown the mask; it is set up but stays hidden during the dialogue.
    if (mask) mask->gameObject().SetActive(false);
}

void DialogueGuideNode::Enter() {
    shown_ = true;
    GuideKey::Raise(GuideKey::FirstDialogue);
    if (lines.empty()) {
        engine::log::Info("DialogueGuideNode: no dialogue lines, the step ends");
        // Success must wait a frame: raised inside Enter of a head step, it would find
        // executeIndex still 0, and Execute would enter the same step again.
        qo_Timer::NextFrameExecute([this] {
            if (go) SuccessCallback(go.get());
        }, &nextHandle_);
        return;
    }
    // A weak pointer to life_ expires with the step, so a later close of the page does not touch a
    // destroyed object.
    std::weak_ptr<char> alive = life_;
    if (UIGuide* page = WQUIPage::GetOrShow<UIGuide>())
        page->ShowDialogue(lines, [this, alive] {
            if (!alive.expired()) Exit();
        });
}

void DialogueGuideNode::Exit() {
    nextHandle_.Cancel();
    if (!shown_) return;
    // Exit can come from both the page and the guide; clearing the flag first makes the second
    // call stop above, so the page is closed and the next guide watched once.
    shown_ = false;
    WQUIPage::ClosePage<UIGuide>();
    // Captures nothing of the step, which may be gone by then; the system is looked up again when
    // the callback runs.
    qo_Timer::NextFrameExecute([] {
        if (GuideSystem* system = GuideSystem::Find()) GuideSystem::Watch(GuideCode::BeginBattingGuide, system->SwapObject);
    });
}

void PressAccGuideNode0::Enter() {
    engine::GameObject* target = go.get();
    engine::log::Info("Show {}", target ? target->name() : std::string());
}

void PressAccGuideNode0::Exit() { engine::log::Info("Hide"); }

} // namespace KV
