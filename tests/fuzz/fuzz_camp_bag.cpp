// The stored rows of the run bag, table "CampBag" (type, id, value), read by the bag
// with the game's unit and component factories over the shipped content. Each input
// line is a row, its cells split at "|" (the value keeps the bars that follow).
//
// A start reads the table: every row gives one item of the bag or is named in one
// error line; the bag holds at most its capacity and one temporary item; every unit
// built is in the bag or handed back. What the start saves, the next start reads and
// saves as the same rows.
#include <string>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactories.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/buildings/BuildingKinds.h"
#include "battle/units/camps/CampKinds.h"
#include "battle/units/creatures/CreatureKinds.h"
#include "contracts/IUnit.h"
#include "contracts/IUnitComponent.h"
#include "contracts/Services.h"
#include "core/ecs/Hub.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzSupport.h"

using namespace KV;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The factories a start files (they go with the services of a start).
void Factories() {
    BuildingKinds::Register();
    CreatureKinds::Register();
    CampKinds::Register();
    Services::Install<IUnitFactory>(std::make_unique<UnitFactories>());
}

Rows StoredRows(DataBase& db) {
    db.Flush();
    Rows rows;
    for (const auto& row : db.SelectFullTableData(Model::Bag::TableName)) {
        std::vector<std::string> cells;
        for (std::size_t i = 1; i < row.size(); ++i) cells.push_back(row[i].AsText());
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The end of a battle: the bag's items go back to their pools and the factories
// release every pooled unit and component while the services they use still stand.
void Release(Model::Bag& bag) {
    bag.Release();
    UnitFactory::Release();
    UnitComponentFactory::Release();
}

int LiveUnits() { return Singleton<Hub<AUnit>>::Dock().GetAllHubCount(); }

// The bag's promises after a start read `rows` stored rows.
void CheckBag(const Model::Bag& bag, std::size_t rows, const engine::log::Capture& log, const char* start) {
    const std::string what = std::string("bag (") + start + "): ";
    const auto named = static_cast<std::size_t>(log.Count("Bag: row "));
    fuzz::Check(static_cast<std::size_t>(bag.Count()) + named == rows,
                what + std::to_string(rows) + " rows gave " + std::to_string(bag.Count()) + " items and " +
                    std::to_string(named) + " lines naming a row");
    fuzz::Check(bag.Count() <= bag.Capacity() + 1, what + "holds " + std::to_string(bag.Count()) + " items");
    fuzz::Check(!(bag.TempoUnit() && bag.TempoUnitComponent()), what + "two temporary items");
    fuzz::Check(!bag.TempoUnit() || bag.Have(bag.TempoUnit()), what + "the temporary unit is not in the bag");
    fuzz::Check(!bag.TempoUnitComponent() || bag.Have(bag.TempoUnitComponent()),
                what + "the temporary component is not in the bag");
    fuzz::Check(LiveUnits() == static_cast<int>(bag.OwnUnits().size()),
                what + std::to_string(LiveUnits()) + " units built for " + std::to_string(bag.OwnUnits().size()) +
                    " in the bag");
    for (const IUnit* unit : bag.OwnUnits())
        fuzz::Check(unit->Side() == Combater::Player, what + "a unit of the bag is not the player's");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    DataBase& db = fuzz::ContentStore("camp bag");
    Factories();
    const Rows input = fuzz::BarRows(fuzz::Text(data, size), 3);
    const std::string& table = Model::Bag::TableName;
    db.CreateTable(table, {"type", "id", "value"}, {"int", "int", "string"});
    std::vector<DataBase::Row> rows;
    for (const auto& row : input) rows.emplace_back(row.begin(), row.end());
    const std::size_t stored = rows.size();  // (the store takes the rows over)
    if (!rows.empty()) db.InsertBatchValues(table, rows);

    Model::Bag& bag = Model::BagObj();
    {
        engine::log::Capture log;
        bag.Init();
        CheckBag(bag, stored, log, "first start");
    }
    bag.Save();
    const Rows first = StoredRows(db);
    fuzz::Check(first.size() == static_cast<std::size_t>(bag.Count()), "bag: the save does not hold one row an item");
    bag.Release();
    fuzz::Check(LiveUnits() == 0, "bag: released units are still live");
    Release(bag);

    fuzz::RestartServices();
    Factories();
    Model::Bag& again = Model::BagObj();
    {
        engine::log::Capture log;
        again.Init();
        CheckBag(again, first.size(), log, "next start");
        fuzz::Check(log.Count("Bag: row ") == 0, "bag: the next start named a row the first start saved");
    }
    again.Save();
    const Rows second = StoredRows(db);
    Release(again);
    if (second != first) {
        std::string rowsText;
        for (const Rows* saved : {&first, &second}) {
            rowsText += saved == &first ? "\nfirst:" : "\nthen:";
            for (const auto& row : *saved) rowsText += " [" + row[0] + "|" + row[1] + "|" + row[2] + "]";
        }
        fuzz::Fail("bag: saved, read by the next start and saved again differs" + rowsText);
    }
    return 0;
}
