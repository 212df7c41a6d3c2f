/*
 * Converts between trigger values and their names in both directions from a single table. A value
 * is used directly as an index into the table, and the reverse lookup is a hash map built from the
 * same table on first use, so the two directions cannot drift apart.
 */
#include "uikit/page/E_UITrigger.h"

#include <unordered_map>

namespace KV {
namespace {

// The position of a name is the numeric value of its trigger: "Start_UILobby_" is 0 and
// "Home_Fail_UIBattle" is 3. A new name must go in at the same place as its enum value, or the
// names after it shift to the wrong triggers. Too many names fail to compile, but too few leave
// empty entries at the end.
constexpr std::array<std::string_view, E_UITriggerCount> kNames = {
    "Start_UILobby_",
    "Home_UIBattle_",
    "Remain_UIBattle_",
    "Home_Fail_UIBattle",
    "Home_Win_UIBattle",
    "Cancel_ReformPanel_UIReform",
    "Confirm_ReformPanel_UIReform",
    "GO_Assign_UIBattle",
    "Ok_Fit_UIBattle",
    "Cancel_Fit_UIBattle",
    "Close_Fit_UIBattle",
    "Close_ComponentProperty_UIBattle",
    "ComponentProperty_UIBattle_",
    "CardConfirm_Panel_UIShop",
    "Back_Assign_UIBattle",
    "OK_Assign_UIBattle",
    "Magic_Assign_UIBattle",
    "Tag01_Assign_UIBattle",
    "Tag02_Assign_UIBattle",
    "Home_UINodeTree_",
    "SetBattle_UINodeTree_",
    "PackageSelectConfirm_Reward_UIReward",
    "ViewBattle_Reward_UIReward",
    "ReturnMainOptionPanel_Reward_UIReward",
    "TestButton_UINodeTree_",
    "Map_Container_UILobby",
    "Start_Container_UILobby",
    "Restart_Container_UILobby",
    "Continue_Container_UILobby",
    "Return_World_UILobby",
    "SelectWorld_World_UILobby",
    "CloseLevelUp_Container_UILobby",
    "Upgrade_Container_UILobby",
    "Select_World_UILobby",
    "TempBagItem_Assign_UIBattle",
    "Delete_Fit_UIBattle",
    "Button_Sell_ComponentProperty_UIBattle__UIBattle",
    "Option01_PopFrame_UIPopUp",
    "Option02_PopFrame_UIPopUp",
    "SetBattle_UIShop_",
    "Close_SellPanel_UIBattle",
    "cancel_SellPanel_UIBattle",
    "ok_SellPanel_UIBattle",
    "SubmitPanel_UIBattle_",
    "OpenButton_Assign_UIBattle",
    "Content_RecoveryHP_Content_UICraftsman",
    "Content_LevelUpUnit_Content_UICraftsman",
    "Magic_UINodeTree_",
    "Close_Panel_UIMagic",
    "Manual_TopPanel_UILobby",
    "Close_Manual_UILobby",
    "Close_Diamond_UILobby",
    "Close_Coin_UILobby",
    "Property_Panel_UITowerAssign",
    "UnWeapon_Panel_UITowerAssign",
    "OpenBagButton_Assign_UIBattle",
    "Pay_Reward_UIReward",
    "ADPay_Reward_UIReward",
    "Pay_Replay_UIBattle",
    "ADPay_Replay_UIBattle",
    "GiveUp_Reward_UIReward",
    "CloseManual_Shortcut_UIShortCut",
    "CloseDiamond_Shortcut_UIShortCut",
    "CloseCoin_Shortcut_UIShortCut",
    "Comment_Container_UILobby",
    "Audio_Container_UILobby",
    "Music_Container_UILobby",
    "Back2_Assign_UIBattle",
    "Close_Replay_UIBattle",
    "ViewMagic_Reward_UIReward",
    "Home_Buttons_UIPause",
    "Play_Buttons_UIPause",
    "cancel_Confirm_UIPause",
    "enter_Confirm_UIPause",
    "Return_UIDeploy_",
    "Go_UIDeploy_",
    "Ok_Fit_UIFit",
    "Cancel_Fit_UIFit",
    "Delete_Fit_UIFit",
    "Close_ComponentProperty_UIFit",
    "Close_Fit_UIFit",
    "bg_UISettlement_",
    "BG_UIPause_",
    "Exit_shopPlane_UIShop",
    "MagicButton_UIShop_",
    "Cultivate_Container_UILobby",
    "StartChallenge_Container_UILobby",
    "RestartChallenge_Container_UILobby",
    "ContinueChallenge_Container_UILobby",
};

} // namespace

std::string_view E_UITriggerName(E_UITrigger value) {
    auto i = static_cast<std::size_t>(value);
    // A value beyond the table gives an empty view instead of reading past the end.
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

// The match is exact, including letter case and a trailing underscore, so "Start_UILobby" without
// its last character finds nothing and returns nullopt.
std::optional<E_UITrigger> E_UITriggerFromName(std::string_view name) {
    // Built once, on the first call. The keys are views of string literals, which live as long as
    // the program, so the map needs no copies of the text.
    static const auto byName = [] {
        std::unordered_map<std::string_view, E_UITrigger> map;
        // emplace keeps the first entry for a repeated name, so names must stay unique for each
        // trigger to be found again.
        for (std::size_t i = 0; i < kNames.size(); ++i) map.emplace(kNames[i], static_cast<E_UITrigger>(i));
        return map;
    }();
    auto it = byName.find(name);
    if (it == byName.end()) return std::nullopt;
    return it->second;
}

} // namespace KV
