/*
 * Keeps the player's session state in one hub singleton and answers the static accessors from it;
 * saves, battle models and the bag are made on first use. Two saves and two battle models exist
 * side by side, and two non-owning pointers select the current pair. Starting, continuing or
 * leaving a run moves both pointers together, while starting and ending one also reset the bag,
 * the map data, the mission and that mode's run records. Those records are kept apart by a tag
 * taken from the battle type. Stamina has no running timer: it is worked out from a stored start
 * time when asked for.
 */
#include "data/model/Model.h"

#include <memory>

#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/IBattleModels.h"
#include "contracts/Services.h"
#include "core/define/Define.h"
#include "core/helpers/TimeHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Bag.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

// A save object of the model. One read while the store was closed holds only start
// values; it is read again once the store is open, so that writing it never puts
// start values over the stored progress.
struct SaveSlot {
    std::unique_ptr<KV::SaveObject> save;
    // True when the read happened with the store closed; the next access with an open store reads
    // the slot again and clears it.
    bool provisional = false;
};

// The model's state: one per process, dropped with the hub.
class ModelState : public TSingleton<ModelState> {
public:
    std::string AppVersionID;
    float LeftBattleBorder = -6.f;
    float RightBattleBorder = 6.f;
    ScreenFit fit;
    float ScreenFitOSize = 0.f;
    glm::vec3 CameraOPos{0.f};
    bool NeedFixFrameRateInGraphic = false;
    std::int32_t QualityLevel = 0;
    glm::vec3 CameraShakeBeforePos{0.f};

    SaveSlot save01;
    SaveSlot save02;
    // Not owned. Normally the address of the object inside save01 or save02, which survives a
    // reload because Load assigns into the existing object.
    KV::SaveObject* saveObject = nullptr;
    std::unique_ptr<IBattleModel> normalBattle;
    std::unique_ptr<IBattleModel> challengeBattle;
    // Not owned; null makes Battle() pick the normal model on its next call.
    IBattleModel* battle = nullptr;
    // One flag for both modes, so a missing battle model is logged once and not on each access.
    bool missingBattleReported = false;
    bool IsMapLinked = false;
    // The tables read the current save (LinkCurrentSave); before, they read start values.
    bool tablesSaveLinked = false;
    std::unique_ptr<Model::Bag> bagObj;
};

// Makes the state on the first call; code that only wants to look, such as TablesSave, goes
// through Find instead.
ModelState& State() { return Singleton<ModelState>::Dock(); }

// A store object that does not exist yet counts as closed.
bool StoreOpen() {
    const DataBase* db = SingletonHub::Instance().Find<DataBase>();
    return db && db->IsConnected();
}

// Loads the slot on first access, and again while it holds a provisional read.
// Returns true when it was (re)loaded.
bool Load(SaveSlot& slot, const std::string& tableName) {
    // A slot is read at most twice: once while the store is closed, which marks it provisional,
    // and once after it opens. As long as the store stays closed, the provisional object is kept
    // as it is.
    if (slot.save && !slot.provisional) return false;
    bool open = StoreOpen();
    if (slot.save && !open) return false;
    // The contents are replaced and not the pointer, so references handed out earlier stay valid.
    // Whatever was changed in the provisional object is overwritten.
    if (slot.save) *slot.save = KV::SaveObject::Load(tableName);
    else slot.save = std::make_unique<KV::SaveObject>(KV::SaveObject::Load(tableName));
    slot.provisional = !open;
    return true;
}

// A null result is not final: the slot stays empty and the next call asks the service again.
// Callers have to handle null.
IBattleModel* MakeBattle(std::unique_ptr<IBattleModel>& slot, BattleType type) {
    if (slot) return slot.get();
    slot = Services::Get<IBattleModels>().MakeBattle(type);
    if (!slot && !State().missingBattleReported) {
        State().missingBattleReported = true;
        engine::log::Error("Model: the battle models made none for battle type {}", static_cast<int>(type));
    }
    return slot.get();
}

// Gives each mode its own set of run records in RecordCentre.
std::int32_t Tag(BattleType type) { return static_cast<std::int32_t>(type); }

void ResetMapData() { Services::Get<IBattleModels>().ResetBattleMap(); }

void ClearMission(IBattleModel* battle) {
    if (battle && battle->Manager()) battle->Manager()->ClearMission();
}

// Guards the operations that treat every type other than challenge as normal; without it an
// unexpected value would reset the normal run.
bool KnownType(BattleType type, const char* operation) {
    if (type == BattleType::NormalBattle || type == BattleType::ChallengeBattle) return true;
    engine::log::Error("Model: {} with battle type {}, which is neither normal nor challenge; ignored", operation,
                       static_cast<int>(type));
    return false;
}

} // namespace

std::string& Model::AppVersionID() { return State().AppVersionID; }
float& Model::LeftBattleBorder() { return State().LeftBattleBorder; }
float& Model::RightBattleBorder() { return State().RightBattleBorder; }
bool Model::IsAppPause() { return SingletonHub::IsAppPause(); }
float Model::ScreenFitRate() { return State().fit.ScreenFitRate; }
float Model::FullScreenUpFix() { return State().fit.FullScreenUpFix; }
float Model::FullScreenDownFix() { return State().fit.FullScreenDownFix; }
float Model::FullScreenCameraOffsetZ() { return State().fit.FullScreenCameraOffsetZ; }
float Model::ScreenFitOSize() { return State().ScreenFitOSize; }
bool Model::isScreenScaleFit() { return State().fit.isScreenScaleFit; }
glm::vec4 Model::ScreenScaleTRect() { return State().fit.ScreenScaleTRect; }
glm::vec3& Model::CameraOPos() { return State().CameraOPos; }
bool& Model::NeedFixFrameRateInGraphic() { return State().NeedFixFrameRateInGraphic; }
std::int32_t& Model::QualityLevel() { return State().QualityLevel; }
glm::vec3& Model::CameraShakeBeforePos() { return State().CameraShakeBeforePos; }

// The returned reference points into the model's state, so a later call changes the values behind
// it.
const ScreenFit& Model::FitScreen(int pixelWidth, int pixelHeight, float orthographicSize) {
    ModelState& state = State();
    state.ScreenFitOSize = orthographicSize;
    state.fit = ScreenFit::Compute(pixelWidth, pixelHeight);
    return state.fit;
}

KV::SaveObject& Model::NormalSave() {
    ModelState& state = State();
    Load(state.save01, Define::TableName::SaveTable);
    return *state.save01.save;
}

KV::SaveObject& Model::ChallengeSave() {
    ModelState& state = State();
    // True only right after a read, so the check is repeated when a provisional read is replaced.
    // A stored MapID of 7, for example, turns into 1001 and MaxMap follows; ids from 1000 up are
    // left alone.
    if (Load(state.save02, "Save02")) {
        KV::SaveObject& save = *state.save02.save;
        // Challenge world ids begin at 1001.
        if (save.MapID < 1000) {
            save.MapID = 1001;
            save.MaxMap = save.MapID;
        }
    }
    return *state.save02.save;
}

// NormalSave and ChallengeSave are called here only for their reload, as they return the object
// already pointed at. A save from elsewhere that was made current is returned untouched.
KV::SaveObject& Model::SaveObject() {
    ModelState& state = State();
    if (!state.saveObject) state.saveObject = &NormalSave();
    // A provisional read is replaced in place once the store is open.
    if (state.saveObject == state.save01.save.get()) NormalSave();
    else if (state.saveObject == state.save02.save.get()) ChallengeSave();
    return *state.saveObject;
}

// Keeps only the address, so the object has to outlive its time as the current save.
void Model::SaveObject(KV::SaveObject& save) { State().saveObject = &save; }

void Model::LinkCurrentSave() { State().tablesSaveLinked = true; }

KV::SaveObject* Model::TablesSave() {
    const ModelState* state = SingletonHub::Instance().Find<ModelState>();
    return state && state->tablesSaveLinked ? &SaveObject() : nullptr;
}

const KV::SaveObject& Model::TablesReadSave() {
    // Built once on the first call and const, so reading before the link cannot alter it.
    static const KV::SaveObject fresh(Define::TableName::SaveTable);
    const KV::SaveObject* save = TablesSave();
    return save ? *save : fresh;
}

IBattleModel* Model::NormalBattle() { return MakeBattle(State().normalBattle, BattleType::NormalBattle); }

IBattleModel* Model::ChallengeBattle() { return MakeBattle(State().challengeBattle, BattleType::ChallengeBattle); }

IBattleModel* Model::Battle() {
    ModelState& state = State();
    if (!state.battle) state.battle = NormalBattle();
    return state.battle;
}

void Model::Battle(IBattleModel* battle) { State().battle = battle; }

bool Model::IsMapLinked() { return State().IsMapLinked; }

void Model::IsMapLinked(bool linked) { State().IsMapLinked = linked; }

Model::Bag& Model::BagObj() {
    ModelState& state = State();
    if (!state.bagObj) state.bagObj = std::make_unique<Bag>();
    return *state.bagObj;
}

namespace {
// The run's own records at its start, from the mode's current world.
void StartRunRecords(BattleType toBattleMode) {
    const bool challenge = toBattleMode == BattleType::ChallengeBattle;
    const KV::SaveObject& save = challenge ? Model::ChallengeSave() : Model::NormalSave();
    const WorldVO& world =
        challenge ? static_cast<const WorldVO&>(Singleton<ChallengeWorldVODictionary>::Dock().GetWorldInfoById(save.MapID))
                  : Singleton<WorldVODictionary>::Dock().GetWorldInfoById(save.MapID);
    const std::int32_t tag = Tag(toBattleMode);
    // The camp starts at 3 of 3. The non-zero maximum is also what ContinuePlayBattleWorld later
    // takes as proof that the run's records exist.
    RecordCentre::SetRecord(RecordType::BattleCampHP, 3, tag);
    RecordCentre::SetRecord(RecordType::BattleCampHPMax, 3, tag);
    RecordCentre::SetRecord(RecordType::BattleCampBullet, Define::Setting::DefaultGameBullet, tag);
    RecordCentre::SetRecord(RecordType::BattleMilitaryPermission, world.MilitaryPermission, tag);
    // Challenge runs start with 0 battle stars, so the world's start stars are not looked at.
    if (challenge) {
        RecordCentre::SetRecord(RecordType::BattleStar, 0, tag);
        return;
    }
    if (const std::optional<std::int32_t> stars = world.StartStars()) {
        // The setting itself is overwritten, so later readers of DefaultGameCallStar see this
        // world's number.
        Define::Setting::DefaultGameCallStar = *stars;
    } else {
        engine::log::Error("Model: world {} has no start stars (InitStar holds {} values); the run starts with {}",
                           save.MapID, world.InitStar.size(), Define::Setting::DefaultGameCallStar);
    }
    RecordCentre::SetRecord(RecordType::BattleStar, Define::Setting::DefaultGameCallStar, tag);
}

} // namespace

void Model::StartNewBattleWorld(BattleType toBattleMode) {
    if (!KnownType(toBattleMode, "StartNewBattleWorld")) return;
    const bool challenge = toBattleMode == BattleType::ChallengeBattle;
    // Model and save are switched first, because Battle() below must already give this mode's
    // model when its mission is cleared.
    Battle(challenge ? ChallengeBattle() : NormalBattle());
    KV::SaveObject& save = challenge ? ChallengeSave() : NormalSave();
    SaveObject(save);

    BagObj().Reset();
    ResetMapData();
    ClearMission(Battle());

    save.Reset();
    // A run is under way: the reset leaves NeedStrength 1, which asks for a new run.
    save.NodeTree.clear();
    save.NeedStrength = 0;
    // Comes after the reset because the world is looked up by the MapID the save holds at this
    // point. Save is not called here, unlike in EndCurBattle.
    StartRunRecords(toBattleMode);
}

void Model::ContinuePlayBattleWorld(BattleType toBattleMode) {
    if (toBattleMode == BattleType::ChallengeBattle) {
        Battle(ChallengeBattle());
        SaveObject(ChallengeSave());
    } else if (toBattleMode == BattleType::NormalBattle) {
        Battle(NormalBattle());
        SaveObject(NormalSave());
    } else {
        // Leaves the current pair unchanged and logs nothing.
        return;
    }
    // A run on record whose own records are gone (a lost "Record" table) would go on
    // without lives or placements, stuck in its deployment: it goes on from the
    // world's start values instead, its tree and line-up kept.
    const KV::SaveObject& save = SaveObject();
    const std::int32_t tag = Tag(toBattleMode);
    // The maximum is tested and not the current hit points, since a camp at 0 of 3 still has its
    // records. An empty tree means that no run is under way, so zero records are normal then.
    if (!save.NodeTree.empty() && RecordCentre::CheckRecord(RecordType::BattleCampHPMax, tag) == 0) {
        engine::log::Error("Model: the run under way in world {} has lost its records (lives, placements, battle "
                           "stars); it goes on with the world's start values",
                           save.MapID);
        StartRunRecords(toBattleMode);
        RecordCentre::Save();
    }
}

void Model::OutPlayBattleWorld() {
    Battle(NormalBattle());
    SaveObject(NormalSave());
}

// Works on the mode's own model and save instead of the current ones, so either mode can be ended
// while the other is current. The bag and the map data are shared and are reset whichever mode
// ends.
void Model::EndCurBattle(BattleType toBattleMode) {
    if (!KnownType(toBattleMode, "EndCurBattle")) return;
    const bool challenge = toBattleMode == BattleType::ChallengeBattle;
    ClearMission(challenge ? ChallengeBattle() : NormalBattle());
    BagObj().Reset();
    ResetMapData();
    const std::int32_t tag = Tag(toBattleMode);
    RecordCentre::SetRecord(RecordType::BattleCampHP, 0, tag);
    RecordCentre::SetRecord(RecordType::BattleCampHPMax, 0, tag);
    RecordCentre::SetRecord(RecordType::BattleStar, 0, tag);
    KV::SaveObject& save = challenge ? ChallengeSave() : NormalSave();
    save.Reset();
    save.Save();
}

bool Model::StartPhysRecoverCount(std::int64_t timeTick) {
    KV::SaveObject& save = SaveObject();
    // Zero asks for a start now and is refused while a clock runs, so repeated calls do not lose
    // time already counted. A non-zero timeTick replaces the start in any case.
    if (timeTick == 0 && save.PhysicalTime != 0) return false;
    save.PhysicalTime = timeTick != 0 ? timeTick : TimeHelper::ClientNowSeconds();
    save.Save();
    return true;
}

bool Model::EndPhysRecoverCount() {
    KV::SaveObject& save = SaveObject();
    if (save.PhysicalTime <= 0) return false;
    save.PhysicalTime = 0;
    save.Save();
    return true;
}

void Model::PhysTimeSubmit() {
    const std::int32_t full = Define::Setting::DefaultPhysicalNum;
    const std::int32_t stamina = RecordCentre::CheckRecord(RecordType::Physical, 0);
    // Past this test at least one point is missing, so `missing` below is 1 or more.
    if (stamina >= full) {
        EndPhysRecoverCount();
        return;
    }
    KV::SaveObject& save = SaveObject();
    // Below full with no clock running: the count begins now and this call earns nothing.
    if (save.PhysicalTime <= 0) {
        StartPhysRecoverCount(0);
        return;
    }
    const std::int64_t now = TimeHelper::ClientNowSeconds();
    const std::int64_t elapsed = now - save.PhysicalTime;
    if (elapsed < 0) {
        // The clock was set back: nothing has been earned; count again from now.
        engine::log::Warning("Model: the stamina clock started {} s in the future; it restarts now", -elapsed);
        StartPhysRecoverCount(now);
        return;
    }
    const std::int64_t interval = Define::Setting::PhysicalRecoverInterval;
    const std::int64_t missing = full - stamina;
    // With an interval of 600 s and 1500 s elapsed, n is 2 and 300 s are left over.
    const std::int64_t n = elapsed / interval;
    // The stamina earned and the time point it was counted to are written together.
    DataBase::SavePoint point("stamina catch-up");
    // The clock moves to now minus the leftover (300 s in that example), so the started interval
    // is not lost; with n = 0 the same formula gives back the old start time. Being below
    // `missing`, n also fits the 32-bit cast. Once n covers what is missing, stamina is set to
    // full and the surplus is dropped.
    if (n < missing) {
        RecordCentre::GetRecord(RecordType::Physical, static_cast<std::int32_t>(n), 0, 0.5f);
        StartPhysRecoverCount(now - elapsed % interval);
    } else {
        RecordCentre::SetRecord(RecordType::Physical, full);
        EndPhysRecoverCount();
    }
}

} // namespace KV
