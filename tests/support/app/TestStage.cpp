#include "support/app/TestStage.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <string>

#include "support/FrameworkTest.h"

namespace testing_support {
namespace {

nlohmann::json Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("TestStage: cannot read " + file.string());
    return nlohmann::json::parse(in);
}

void Write(const std::filesystem::path& file, const nlohmann::json& table) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << table.dump();
}

} // namespace

TestStage::TestStage(const std::filesystem::path& folder, Settings settings) : folder_(folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder_);
    fs::copy(SourceDir() / "content", folder_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path config = folder_ / "Config";

    // One monster of the first birth point, a second after the fight starts.
    nlohmann::json waves = Read(config / "MonsterGroupData.json");
    for (nlohmann::json& schedule : waves["Data"]) {
        nlohmann::json first = schedule["Value"].at(0);
        first["WaitTime"] = nlohmann::json::array({1.0});
        first["Probability"] = 1;
        schedule["Value"] = nlohmann::json::array({first});
    }
    Write(config / "MonsterGroupData.json", waves);

    nlohmann::json stages = Read(config / "Stage.json");
    for (nlohmann::json& stage : stages["Data"])
        for (nlohmann::json& strength : stage["MonsterAttribute"]) {
            strength["Hp"] = settings.monsterHp;
            strength["Attack"] = settings.monsterAttack;
        }
    Write(config / "Stage.json", stages);

    nlohmann::json maps = Read(config / "MapPackage.json");
    for (nlohmann::json& map : maps["Data"]) map["GameTime"] = settings.gameTime;
    Write(config / "MapPackage.json", maps);
}

} // namespace testing_support
