// The game's JSON tables. The first byte picks a table file, the rest replaces it in
// a copy of the content set; the table services that read it load it as the game's
// start-up does. A file that is refused must be named in an error line.
#include <functional>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/tables/ConfigSystem.h"
#include "data/tables/combat/BuffTriggerVODictionary.h"
#include "data/tables/combat/BuffVODictionary.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/combat/HeroSkillVODictionary.h"
#include "data/tables/combat/SkillVODictionary.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/effect/EffectVODictionary.h"
#include "data/tables/effect/SoundEffectVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/ConditionVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/level/PlayerLevelVODictionary.h"
#include "data/tables/map/MapNodeVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/modify/ModifyVODictionary.h"
#include "data/tables/monster/MonsterAttributeVODictionary.h"
#include "data/tables/monster/MonsterGroupDataVODictionary.h"
#include "data/tables/monster/MonsterGroupVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/stage/StageBonusRewardVODictionary.h"
#include "data/tables/stage/StageReachRewardVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/stage/StageVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzSupport.h"

using namespace KV;

namespace {

// Each instantiation has the same plain signature, which lets services of unrelated types share
// one list of function pointers. The result points at the docked singleton, so the caller does not
// own it. Loading is only set going here; the caller runs frames before it looks at the failures.
template <typename T>
AConfigTable* Start() {
    T& table = Singleton<T>::Dock();
    table.Active();
    return &table;
}

// A table file and the service that reads it, with what the game asks of it later.
struct TableFile {
    const char* name;
    AConfigTable* (*start)();
    // Stays null in rows that give only a name and a start function, so it must be tested before
    // the call.
    void (*use)() = nullptr;
};

// Works on the same docked service that Start<MapVODictionary> activates, so it has to run after
// the start and its frames. It asks once with 1 and once with the negative -1, all other arguments
// empty. Nothing is compared here; the calls themselves are the test, along with the failures they
// may add.
void DrawMap() {
    Singleton<MapVODictionary>::Dock().LoadMapData(1, {}, {}, {}, {}, {});
    Singleton<MapVODictionary>::Dock().LoadMapData(-1, {}, {}, {}, {}, {});
}

// The position of a row is part of the input format: inserting or reordering rows makes stored
// inputs pick other files. A service that reads several files has a row for each, as
// DropVODictionary has for Drop.json and DropDetail.json, so each file can be replaced while the
// others stay as they are.
const std::vector<TableFile>& Files() {
    // Built on the first call and kept for the whole process, so references to its rows stay valid
    // between inputs.
    static const std::vector<TableFile> files = {
        {"AbilityEdit.json", Start<ModifyVODictionary>},
        {"Buff.json", Start<BuffVODictionary>},
        {"BuffTrigger.json", Start<BuffTriggerVODictionary>},
        {"Bullet.json", Start<BulletVODictionary>},
        {"Campaign.json", Start<ChallengeWorldVODictionary>},
        {"Component.json", Start<ComponentVODictionary>},
        {"Condition.json", Start<ConditionVODictionary>},
        {"Drop.json", Start<DropVODictionary>},
        {"DropDetail.json", Start<DropVODictionary>},
        {"Effect.json", Start<EffectVODictionary>},
        {"Equip.json", Start<EquipVODictionary>},
        {"Level.json", Start<LevelVODictionary>},
        {"LevelUp.json", Start<LevelUpVODictionary>},
        {"Magic.json", Start<MagicVODictionary>},
        {"Map.json", Start<MapVODictionary>},
        {"MapGround.json", Start<MapVODictionary>, DrawMap},
        {"MapNode.json", Start<MapNodeVODictionary>},
        {"MapPackage.json", Start<MapVODictionary>, DrawMap},
        {"MapTile.json", Start<MapVODictionary>},
        {"MonsterAttribute.json", Start<MonsterAttributeVODictionary>},
        {"MonsterAttributeConfig.json", Start<MonsterAttributeVODictionary>},
        {"MonsterGroup.json", Start<MonsterGroupVODictionary>},
        {"MonsterGroupData.json", Start<MonsterGroupDataVODictionary>},
        {"PlayerLV.json", Start<PlayerLevelVODictionary>},
        {"Recharge.json", Start<RechargeVODictionary>},
        {"Skill.json", Start<SkillVODictionary>},
        {"Sound.json", Start<SoundEffectVODictionary>},
        {"Stage.json", Start<StageVODictionary>},
        {"StageBonusReward.json", Start<StageBonusRewardVODictionary>},
        {"StageReachReward.json", Start<StageReachRewardVODictionary>},
        {"StageReward.json", Start<StageRewardVODictionary>},
        {"Unit.json", Start<UnitVODictionary>},
        {"UnitSkill.json", Start<HeroSkillVODictionary>},
        {"World.json", Start<WorldVODictionary>},
    };
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    if (size == 0) return 0;
    // The remainder keeps the index in range for every byte: with 34 rows, byte 36 gives 2, which
    // is BuffTrigger.json. One byte reaches at most 256 rows.
    const TableFile& file = Files()[data[0] % Files().size()];
    // The order counts: reset first, then replace the file, and only then start the service, so
    // that it loads the replaced text.
    fuzz::FreshTables();
    // An input of one byte is valid and replaces the file with an empty text.
    fuzz::PutTable(file.name, fuzz::Text(data + 1, size - 1));
    {
        // The capture must exist before the service starts, because the error lines written while
        // loading are what the check below searches.
        engine::log::Capture log;
        AConfigTable* table = file.start();
        // Gives the loading three frames to run before the table is used or its failures are read.
        fuzz::Frames(3);
        if (file.use) {
            file.use();
            // Frames again, so that whatever the use set going can also end in a failure or an
            // error line before the check.
            fuzz::Frames(3);
        }
        // Read last, so that failures from both loading and use are covered. A table without
        // failures passes, whatever the input was.
        for (const std::string& failure : table->Failures()) {
            // Only the part before the first colon has to appear in the log: "Buff.json: bad row"
            // would be searched as "Buff.json". Without a colon, find returns npos and substr
            // keeps the whole text.
            const std::string named = failure.substr(0, failure.find(':'));
            fuzz::Check(log.Contains(named), "tables: \"" + failure + "\" refused without an error line naming it");
        }
    }
    // The fuzzer runs many inputs in one process, so the tables are reset again for the next one.
    // The block above has ended by then, and the table pointer with it.
    fuzz::FreshTables();
    return 0;
}
