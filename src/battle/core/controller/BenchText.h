#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/IBattleController.h"

namespace KV {

// The deploy bench's save texts. "CT": one "|key:value" field per place of the bench
// ("|" alone for an empty place), the value being everything after the key's ":" (a
// "|" or "%" in it written as "%7C" or "%25"; texts written before hold neither and
// read as they stand); "CC": one "|unit id:cost" field per offer. The in-run shop
// reads and writes the same bench text through these.
struct BenchText {
    using Entry = IBattleController::CachedEntry;

    // The entry of every field after the tag, in order; none for an empty field and
    // for one that does not read (logged).
    static std::vector<Entry> ReadBench(std::string_view text);
    // "CT" and one field per place; empty places after the first `keptPlaces` are left
    // out when nothing follows them.
    static std::string WriteBench(const std::vector<Entry>& places, std::size_t keptPlaces);
    // The offers that read, in order (the others are logged and left out).
    static IBattleController::CallUnitList ReadOffer(std::string_view text);
    static std::string WriteOffer(const IBattleController::CallUnitList& offer);
};

} // namespace KV
