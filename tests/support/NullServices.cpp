/*
 * Stands in for the game's services during tests: the recording doubles append what they were
 * called with to public vectors, and the answering doubles ask a std::function the test may have
 * set, falling back to an empty answer. InstallNullServices puts new doubles into the KV::Services
 * slots, which is where code under test finds them. A test then reaches the same objects through
 * the Installed... lookups, which give null on a mismatch, or the Test... accessors, which install
 * a double when needed. Callbacks handed to the recording doubles are stored and not run, so a
 * test has to invoke them itself.
 */
#include "support/NullServices.h"

#include <algorithm>
#include <memory>

#include "contracts/IBattleModel.h"
#include "contracts/IUnit.h"
#include "contracts/NullBattlePresentation.h"
#include "contracts/IUnitComponent.h"
#include "contracts/Services.h"
#include "support/NullScreenServices.h"
#include "data/store/RecordType.h"
#include "data/tables/recharge/RechargeVO.h"
#include "data/tables/unit/UnitVO.h"

namespace testing_support {
namespace {

// The null check comes before VO(), so a call made with no unit is still recorded, with id 0,
// instead of dereferencing null.
std::int32_t IdOf(KV::IUnit* unit) { return unit ? unit->VO().ID : 0; }

} // namespace

void NullUnitSheets::OnShowUnitProperty(KV::IUnit* unit, const std::string&, bool beSell, Action confirm,
                                        Action cancel) {
    // The initializer follows the field order of Call: name, unitId, flag, confirm, cancel. The
    // flag means something different for each name, here beSell and for the mounting calls
    // showConfirm. The title is dropped.
    calls.push_back({"OnShowUnitProperty", IdOf(unit), beSell, std::move(confirm), std::move(cancel)});
}

void NullUnitSheets::OnShowMonsterProperty(std::int32_t monsterId, const std::string&, Action confirm, Action cancel) {
    calls.push_back({"OnShowMonsterProperty", monsterId, false, std::move(confirm), std::move(cancel)});
}

void NullUnitSheets::OnShowComponentProperty(KV::IUnitComponent*, bool sell, Action confirm, Action cancel) {
    // The id is 0 even when a component is passed, so a test can't tell from the record which
    // component was shown.
    calls.push_back({"OnShowComponentProperty", 0, sell, std::move(confirm), std::move(cancel)});
}

void NullUnitSheets::OnMountComp(KV::IUnit* unit, KV::IUnitComponent*, const std::string&, bool showConfirm,
                                 Action confirm, Action cancel) {
    calls.push_back({"OnMountComp", IdOf(unit), showConfirm, std::move(confirm), std::move(cancel)});
}

void NullUnitSheets::OnReplaceComp(KV::IUnit* unit, KV::IUnitComponent*, const std::string&, bool showConfirm,
                                   Action confirm, Action cancel) {
    calls.push_back({"OnReplaceComp", IdOf(unit), showConfirm, std::move(confirm), std::move(cancel)});
}

bool NullUnitSheets::OnStrengthenUnit(KV::IUnit* unit, Action confirm, Action cancel) {
    calls.push_back({"OnStrengthenUnit", IdOf(unit), false, std::move(confirm), std::move(cancel)});
    // The caller is told false, whatever the unit, while both callbacks stay in the record for the
    // test to run.
    return false;
}

void NullUnitSheets::SetShowHeroFit(const KV::UnitVO& hero) { calls.push_back({"SetShowHeroFit", hero.ID, false, {}, {}}); }

void NullUnitSheets::ShowUnitSheet(KV::IUnit* unit) {
    calls.push_back({"ShowUnitSheet", IdOf(unit), false, {}, {}});
    // Pushed even when null, so sheetUnits keeps one entry for each ShowUnitSheet call. The
    // pointers are not owned and are only good while the test's units live.
    sheetUnits.push_back(unit);
}
void NullUnitSheets::ShowComponentSheet(std::int32_t componentId) {
    calls.push_back({"ShowComponentSheet", componentId, false, {}, {}});
}

std::vector<std::string> NullUnitSheets::Names() const {
    std::vector<std::string> names;
    for (const Call& call : calls) names.push_back(call.name);
    return names;
}

void NullChestPage::OpenTreasure(const KV::RechargeVO& record) { opened.push_back(record.ID); }

void NullChestPage::OpenStageTreasure(const KV::RechargeVO& chest, Action onClose) {
    stageChests.push_back(chest.ID);
    // Only the latest callback is kept, while stageChests grows: after chests 5 and 6 the list
    // holds both ids, but lastOnClose belongs to 6.
    lastOnClose = std::move(onClose);
}

void NullChestPage::ShowChestLight(bool show) { lights.push_back(show); }

void NullWealthBar::ShowWealthBar(const Types& types, bool isBGOn, engine::TextAnchor, const Tags& tags) {
    // The order is name, types, tags, value, flag. The text anchor is not recorded, and value is 0
    // because this form has no count.
    calls.push_back({"ShowWealthBar", types, tags, 0, isBGOn});
}

void NullWealthBar::ShowWealthBarCount(const Types& types, std::int32_t count, bool isBGOn, engine::TextAnchor,
                                       const Tags& tags) {
    calls.push_back({"ShowWealthBarCount", types, tags, count, isBGOn});
}

void NullWealthBar::CloseWealthBar() { calls.push_back({"CloseWealthBar", {}, {}, 0, false}); }

void NullWealthBar::HideWealthBar() { calls.push_back({"HideWealthBar", {}, {}, 0, false}); }

engine::Transform* NullWealthBar::WealthCell(KV::RecordType type, std::int32_t tag) {
    calls.push_back({"WealthCell", {type}, {tag}, 0, false});
    // Callers get no cell to attach to or fly towards, but the request itself is already in the
    // record.
    return nullptr;
}

void NullWealthBar::OpenShortcut(KV::RecordType type, bool showTip) {
    calls.push_back({"OpenShortcut", {type}, {}, 0, showTip});
}

void NullWealthBar::FlyEffect(KV::RecordType type, std::int32_t value, engine::Transform* from) {
    // The value passed is recorded and nothing is granted. The source transform is kept as a bare
    // pointer, so compare it rather than use it once its object may be gone.
    calls.push_back({"FlyEffect", {type}, {}, value, false, from});
}

std::vector<std::string> NullWealthBar::Names() const {
    std::vector<std::string> names;
    for (const Call& call : calls) names.push_back(call.name);
    return names;
}

int NullWealthBar::Count(const std::string& name) const {
    int n = 0;
    // The comparison binds tighter than the conditional, so each exact name match adds 1. Names
    // are case-sensitive, and "ShowWealthBar" does not count "ShowWealthBarCount".
    for (const Call& call : calls) n += call.name == name ? 1 : 0;
    return n;
}

void NullDeployHeroSheet::FillHeroSheet(engine::GameObject&, const KV::UnitVO& hero) { filled.push_back(hero.ID); }

bool NullLevelEntries::HasLevelEntry(std::int32_t unitId, std::int32_t type) {
    // Calling an empty std::function throws, so the hook is tested first; with none set the answer
    // is false.
    return hasEntry && hasEntry(unitId, type);
}

std::optional<std::vector<std::int32_t>> NullLevelEntries::RejectionComponents(std::int32_t unitId) {
    // No hook gives nullopt, which stays distinct from a hook that returns an empty list.
    return rejections ? rejections(unitId) : std::nullopt;
}

// The hook's pointer is passed on without being stored or deleted here, so its lifetime is up to
// the test.
KV::IUnit* NullUnitFactory::BuildUnit(const KV::UnitVO& vo) { return buildUnit ? buildUnit(vo) : nullptr; }

void NullUnitFactory::RecycleUnit(KV::IUnit* unit) {
    // Without a hook the unit is left untouched: nothing is deleted or noted.
    if (recycleUnit) recycleUnit(unit);
}

KV::IUnitComponent* NullUnitFactory::BuildComponent(const KV::ComponentVO& vo) {
    return buildComponent ? buildComponent(vo) : nullptr;
}

void NullUnitFactory::RecycleComponent(KV::IUnitComponent* component) {
    if (recycleComponent) recycleComponent(component);
}

std::unique_ptr<KV::IBattleModel> NullBattleModels::MakeBattle(KV::BattleType type) {
    return make ? make(type) : nullptr;
}

PresentationMaker TestPresentation = [] {
    // The conversion to the interface pointer is spelled out so that the lambda's return type
    // matches PresentationMaker; a lambda returning the concrete unique_ptr would not convert to
    // that function pointer. It must also stay captureless for the same reason.
    return std::unique_ptr<KV::IBattlePresentation>(std::make_unique<KV::NullBattlePresentation>());
};
int NullFlowJumps::JumpsTo(KV::GameState state) const {
    // std::count returns a signed difference type, hence the cast to int.
    return static_cast<int>(std::count(jumps.begin(), jumps.end(), state));
}

// Every double is newly made on each call, so hooks and records from an earlier installation are
// not carried over; set hooks after this call.
void InstallNullServices() {
    KV::Services::Install<KV::IUnitSheets>(std::make_unique<NullUnitSheets>());
    KV::Services::Install<KV::IChestPage>(std::make_unique<NullChestPage>());
    KV::Services::Install<KV::IWealthBar>(std::make_unique<NullWealthBar>());
    KV::Services::Install<KV::IDeployHeroSheet>(std::make_unique<NullDeployHeroSheet>());
    KV::Services::Install<KV::ILevelEntries>(std::make_unique<NullLevelEntries>());
    KV::Services::Install<KV::IUnitFactory>(std::make_unique<NullUnitFactory>());
    KV::Services::Install<KV::IBattleModels>(std::make_unique<NullBattleModels>());
    KV::Services::Install<KV::IUiCamera>(std::make_unique<NullUiCamera>());
    KV::Services::Install<KV::ILocalNotifications>(std::make_unique<NullLocalNotifications>());
    KV::Services::Install<KV::IRunNodePages>(std::make_unique<NullRunNodePages>());
    KV::Services::Install<KV::IHeroUnlockAnnouncement>(std::make_unique<NullHeroUnlockAnnouncement>());
    KV::Services::Install<KV::IProgressionTables>(std::make_unique<NullProgressionTables>());
    // The maker runs at this point, so a different TestPresentation has to be assigned before
    // InstallNullServices is called to take effect.
    KV::Services::Install<KV::IBattlePresentation>(TestPresentation());
    KV::Services::Install<KV::IUnitProgression>(std::make_unique<NullUnitProgression>());
    KV::Services::Install<KV::IFlowJumps>(std::make_unique<NullFlowJumps>());
    InstallNullScreenServices();
}

NullUnitSheets* InstalledNullUnitSheets() {
    // The slot is checked before Get is used on it. The pointer form of dynamic_cast then yields
    // null, rather than throwing, when another implementation is there.
    if (!KV::Services::Installed<KV::IUnitSheets>()) return nullptr;
    return dynamic_cast<NullUnitSheets*>(&KV::Services::Get<KV::IUnitSheets>());
}

NullChestPage* InstalledNullChestPage() {
    if (!KV::Services::Installed<KV::IChestPage>()) return nullptr;
    return dynamic_cast<NullChestPage*>(&KV::Services::Get<KV::IChestPage>());
}

NullWealthBar* InstalledNullWealthBar() {
    if (!KV::Services::Installed<KV::IWealthBar>()) return nullptr;
    return dynamic_cast<NullWealthBar*>(&KV::Services::Get<KV::IWealthBar>());
}

namespace {

// The null object of `I` in its slot, installed fresh when the slot holds another.
template <typename I, typename Null>
Null& TestService() {
    // An existing double is reused, so hooks set through one call are still there on the next, and
    // its records are kept.
    if (KV::Services::Installed<I>())
        if (auto* null = dynamic_cast<Null*>(&KV::Services::Get<I>())) return *null;
    auto made = std::make_unique<Null>();
    // The reference is taken before the move, because made is empty afterwards. Moving a
    // unique_ptr hands over ownership without moving the object, so ref still names the installed
    // double.
    Null& ref = *made;
    KV::Services::Install<I>(std::move(made));
    return ref;
}

} // namespace

NullLevelEntries& TestLevelEntries() { return TestService<KV::ILevelEntries, NullLevelEntries>(); }
NullUnitFactory& TestUnitFactory() { return TestService<KV::IUnitFactory, NullUnitFactory>(); }
NullBattleModels& TestBattleModels() { return TestService<KV::IBattleModels, NullBattleModels>(); }
NullUiCamera& TestUiCamera() { return TestService<KV::IUiCamera, NullUiCamera>(); }
NullRunNodePages& TestRunNodePages() { return TestService<KV::IRunNodePages, NullRunNodePages>(); }
NullHeroUnlockAnnouncement& TestHeroUnlockAnnouncement() {
    return TestService<KV::IHeroUnlockAnnouncement, NullHeroUnlockAnnouncement>();
}

NullProgressionTables& TestProgressionTables() {
    return TestService<KV::IProgressionTables, NullProgressionTables>();
}

NullFlowJumps& TestFlowJumps() { return TestService<KV::IFlowJumps, NullFlowJumps>(); }

} // namespace testing_support
