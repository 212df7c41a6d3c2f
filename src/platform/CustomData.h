/*
 * Names the analytics texts once, grouped by event, so that senders share one spelling. The nested
 * structs are only scopes: they hold static strings and no state. Several reuse the same member
 * names, so a key has to be written with its struct, as in AdClick::MainKey ("ClickAD") against
 * Level::MainKey ("Level").
 */
#pragma once
#include <string>

namespace KV {

// The analytics event keys. The values are sent as they stand.
struct CustomData {
    // FailLevel here is a string, while CustomData::FailLevel is a struct; inside this scope the
    // plain name means the string.
    struct AdClick {
        static inline const std::string MainKey = "ClickAD";
        static inline const std::string ClickCount = "ADClickCount";
        static inline const std::string SuccessLookAd = "SuccesLookAd";
        static inline const std::string MallCoin = "MallCoin";
        static inline const std::string MallBoxGetCard = "MallBoxGetCard";
        static inline const std::string MallBoxGetFragments = "MallBoxGetFragments";
        static inline const std::string MallBoxGetEquipment = "MallBoxGetEquipment";
        static inline const std::string WorldReward = "WorldReward";
        static inline const std::string Physical = "Physical";
        static inline const std::string FailLevel = "FailLevel";
        static inline const std::string LevelSkill = "LevelSkill";
        static inline const std::string RefreshLevelReward = "RefreshLevelReward";
        static inline const std::string RefreshShop = "RefreshShop";
        static inline const std::string CallUnit = "CallUnit";
        static inline const std::string SettlementReward = "SettlementReward";
    };
    // ClickCount also exists in AdClick with another text: "ExpendDiamondClickCount" here,
    // "ADClickCount" there.
    struct ExpendDiamond {
        static inline const std::string MainKey = "ExpendDiamond";
        static inline const std::string ClickCount = "ExpendDiamondClickCount";
    };
    struct BeforeBattleDeploy {
        static inline const std::string MainKey = "BeforeBattleingDeploy";
    };
    struct SuccessDeploy {
        static inline const std::string MainKey = "SuccesDeploy";
    };
    struct FailDeploy {
        static inline const std::string MainKey = "FailDeploy";
    };
    struct SuccessLevel {
        static inline const std::string MainKey = "SuccesLevel";
    };
    struct FailLevel {
        static inline const std::string MainKey = "FailLevael";
    };
    // The main, failure and success keys come in pairs, a plain one and a Challenge one, so a new
    // key of this kind needs both. Count has no Challenge twin.
    struct Level {
        static inline const std::string MainKey = "Level";
        static inline const std::string ChallengeMainKey = "ChallengeLevel";
        static inline const std::string FailureCount = "FailBattle";
        static inline const std::string ChallengeFailureCount = "ChallengeFailBattle";
        static inline const std::string SuccessCount = "SuccessBattle";
        static inline const std::string ChallengeSuccessCount = "ChallengeSuccessBattle";
        static inline const std::string Count = "Count";
    };
};

} // namespace KV
