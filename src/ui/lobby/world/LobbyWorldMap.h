#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "contracts/BattleType.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "ui/lobby/shell/UILobby.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace KV {

class SaveObject;
struct WorldVO;

// The lobby's world map: the world cards in their strip, the map container with its
// progress bar and reward box, the next world's unlock panel, and the Start, Restart
// and Continue buttons with the leave of the lobby they start. Owned by the lobby
// page and working on its world fields (worldT, wcontentT, normalWorldId,
// worldPosition, ...); its strip and leave steps also serve the challenge page.
// Main thread only.
class LobbyWorldMap {
public:
    using Action = UILobby::Action;

    explicit LobbyWorldMap(UILobby& page) : page_(page) {}
    LobbyWorldMap(const LobbyWorldMap&) = delete;
    LobbyWorldMap& operator=(const LobbyWorldMap&) = delete;

    // Looks up the world page's parts (Awake).
    void FindWorldParts();
    // Binds Start, Restart, Continue and makes the normal leave actions (Awake).
    void BindWorldControls();
    void InitWorld();
    void RefreshWorldInfo();
    void SetWorldIdx(int idx);
    void SetWorldScrollViewValue(int idx, bool immediate);
    void SetStrengthStatus();
    // The map container showing the save's current world (the entry sequence's start).
    void ShowMapContainerWorld();
    // Leaves the lobby with `action`, run when the menu bar slide has rewound.
    void LeaveLobby(Action action, bool speedUp);
    void OnStartClick();
    void OnRestartClick();
    void OnContinueClick();
    void NormalDeployAction();
    void NormalContinueAction();
    // The settlement's end action: the lobby comes back.
    void ReEntry();
    void OnUnitIconClick(std::int32_t unitId);
    void OnWorldInfoClick(std::int32_t worldId);
    void OnWorldBeginDrag();
    void OnWorldDrag();
    void OnWorldEndDrag(engine::Vector2 vector);
    void OnWorldValueChanged();
    // Progress of a world (missions cleared) and whether it is locked, for the normal save.
    static int WorldProgress(std::int32_t worldId);
    static bool WorldLocked(std::int32_t worldId);

    // ---- Shared with the challenge page ----

    // The cards of a world strip (the world map's and the challenge page's) from its
    // template, child 0 of `strip`.
    void BuildWorldCards(engine::Transform* strip, const std::vector<const WorldVO*>& worlds, const SaveObject& save,
                         std::map<std::int32_t, engine::Ref<engine::GameObject>>& marks,
                         const std::shared_ptr<engine::Sequence>& sequence, bool unlockGroups);
    void RefreshWorldCards(engine::Transform* strip, const std::vector<const WorldVO*>& worlds, const SaveObject& save);
    // Places (immediate) or slides a strip to `x`; `slide` holds the running slide.
    void MoveStrip(engine::Transform* strip, float x, bool immediate, engine::TweenPtr& slide);
    // The entry sequence and the menu bar slide back at their normal speed.
    void RestoreLeaveSpeed();
    // Closes the lobby for the deploy step of `type`; the lobby comes back when
    // nothing took the run over.
    void OpenDeployStep(BattleType type);
    // Resumes the stored run of `type` in the battle flow.
    void ContinueRun(BattleType type);

private:
    void BuildCardUnlockGroup(engine::Transform& card, const std::vector<std::int32_t>& unitIds);
    void RebuildUnlockPanel();
    // The units that unlock on reaching the world after the furthest one.
    std::vector<std::int32_t> NextWorldUnlocks() const;
    // Whether the next-world unlock panel belongs to the shown world.
    bool UnlockPanelDue() const;
    void ShowMapContainerNumbers(std::int32_t worldId);
    int NearestWorldCard() const;
    // UITop with the stamina, coin and diamond cells.
    void ShowWealthBar();
    // The stored run is to start afresh (saved); the lobby leaves for the deploy step.
    void MarkForRestart();

    UILobby& page_;
};

} // namespace KV
