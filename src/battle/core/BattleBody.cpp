/*
 * Gives each fight a repeatable random stream, its own block of ids and a clock at zero.
 * BeginFight must run before the fight draws numbers or ids, since it resets both; FightSeed
 * depends on its arguments alone.
 */
#include "battle/core/BattleBody.h"

#include "contracts/IBattleModel.h"

namespace KV {
namespace {

// One step of the splitmix64 sequence: every bit of the input reaches every bit of
// the output.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

} // namespace

BattleBody::BattleBody(IBattleManager& manager, IBattleModel* run, std::uint64_t seed)
    : manager_(manager), run_(run), random_(seed) {}

void BattleBody::BeginFight(IBattleModel* run, std::int32_t world, std::int32_t node) {
    run_ = run;
    // The old count is used and then raised, so the first fight of a node is number 0.
    const std::int32_t fight = fightsOfNode_[{world, node}]++;
    random_.Seed(FightSeed(run ? run->RunSeed() : 0, world, node, fight));
    // NextUniqueId increments first, hence the minus 1: after the first BeginFight the next id is
    // 1,000,100,000,000.
    lastId_ = FirstUniqueId + ++fights_ * IdsPerFight - 1;
    time_ = 0.0;
}

std::uint64_t BattleBody::FightSeed(std::uint64_t runSeed, std::int32_t world, std::int32_t node, std::int32_t fight) {
    std::uint64_t seed = Mix(runSeed);
    // Mixing after each part makes their order count. The unsigned cast keeps a negative part from
    // filling the upper 32 bits.
    for (std::int32_t part : {world, node, fight}) seed = Mix(seed ^ static_cast<std::uint32_t>(part));
    return seed;
}

} // namespace KV
