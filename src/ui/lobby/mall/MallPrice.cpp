/*
 * Turns a mall record's payment bits and price list into a price per currency and into the one way
 * the offer is paid. Bits feeds CoinAt and DiamondAt, which give positions in the list; PriceAt
 * reads them, and Kind compares the prices with the player's holdings. Nothing is stored here, so
 * KindNow has to be asked again after keys or coins change.
 */
#include "ui/lobby/mall/MallPrice.h"

#include "data/store/RecordCentre.h"
#include "data/tables/recharge/RechargeVO.h"

namespace KV {
namespace {

// A position past the end gives 0, so a 0 does not tell a missing price from a listed 0; Priced
// does.
std::int32_t PriceAt(const RechargeVO& vo, std::size_t at) {
    return at < vo.Price.size() ? static_cast<std::int32_t>(vo.Price[at]) : 0;
}

// Where the price of each currency stands in the price list.
std::size_t CoinAt(std::int32_t bits) { return (bits & MallPrice::Key) ? 1 : 0; }
// Bits 14 (key, coin, diamond) give position 2; bits 10 (key, diamond) give 1.
std::size_t DiamondAt(std::int32_t bits) {
    if ((bits & MallPrice::Key) && (bits & MallPrice::Coin)) return 2;
    return (bits & MallPrice::Key) ? 1 : 0;
}

} // namespace

std::int32_t MallPrice::Bits(const RechargeVO& vo) { return vo.CostType.empty() ? 0 : vo.CostType[0]; }

// Known adds up to 47, so bits of 64 fail, while 0 passes.
bool MallPrice::HasKnownBits(const RechargeVO& vo) { return (Bits(vo) & ~Known) == 0; }

std::int32_t MallPrice::KeyPrice(const RechargeVO& vo) { return PriceAt(vo, 0); }

std::int32_t MallPrice::CoinPrice(const RechargeVO& vo) { return PriceAt(vo, CoinAt(Bits(vo))); }

std::int32_t MallPrice::DiamondPrice(const RechargeVO& vo) { return PriceAt(vo, DiamondAt(Bits(vo))); }

bool MallPrice::Priced(const RechargeVO& vo, MallPayment kind) {
    switch (kind) {
        case MallPayment::Key: return !vo.Price.empty();
        case MallPayment::Coin: return CoinAt(Bits(vo)) < vo.Price.size();
        case MallPayment::Diamond: return DiamondAt(Bits(vo)) < vo.Price.size();
        default: return false;
    }
}

std::int32_t MallPrice::PriceIn(const RechargeVO& vo, MallPayment kind) {
    switch (kind) {
        case MallPayment::Key: return KeyPrice(vo);
        case MallPayment::Coin: return CoinPrice(vo);
        case MallPayment::Diamond: return DiamondPrice(vo);
        default: return 0;
    }
}

// With bits 14, prices 5, 100, 20 and a player holding 3 keys, 150 coins pay in coins and 80 coins
// fall through to diamonds. The last way left is returned without a check that the player can
// afford it.
MallPayment MallPrice::Kind(const RechargeVO& vo, std::int32_t keys, std::int32_t coins) {
    const std::int32_t bits = Bits(vo);
    if (bits & AD) return MallPayment::AD;
    if (!(bits & Coin) && !(bits & Diamond)) return MallPayment::Key;
    if ((bits & Key) && keys >= KeyPrice(vo)) return MallPayment::Key;
    if (!(bits & Diamond)) return MallPayment::Coin;
    if ((bits & Coin) && coins >= CoinPrice(vo)) return MallPayment::Coin;
    return MallPayment::Diamond;
}

MallPayment MallPrice::KindNow(const RechargeVO& vo) {
    return Kind(vo, RecordCentre::CheckRecord(RecordType::Key, 0), RecordCentre::CheckRecord(RecordType::Coin, 0));
}

RecordType MallPrice::Record(MallPayment kind) {
    switch (kind) {
        case MallPayment::Key: return RecordType::Key;
        case MallPayment::Coin: return RecordType::Coin;
        case MallPayment::Diamond: return RecordType::Diamond;
        default: return RecordType::None;
    }
}

} // namespace KV
