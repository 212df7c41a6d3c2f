#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "contracts/IBattleModel.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/SingletonHub.h"

namespace engine {
class Transform;
}

namespace KV {

class MagicObject;
class NodeTree;

// The battle model of one battle type for one run: for each visit of the battle
// flow it owns the manager and the input controller (from Init to End), the run's
// magic object and its stage node tree, and it keeps the run's gate numbers and the
// map texts the map service writes. The two battle types differ in their world
// record, their manager and controller, and their guarded start.
class BattleModel : public IBattleModel {
public:
    explicit BattleModel(KV::BattleType type);
    ~BattleModel() override;

    KV::BattleType BattleType() const override { return type_; }
    std::int32_t MassifType() const override { return massifType_; }
    const std::string& BattleMusic() const override { return music_; }
    IBattleManager* Manager() const override { return manager_; }
    IBattleController* Controller() const override { return controller_; }
    const KV::WorldVO* WorldVO() const override { return world_.get(); }
    MagicObject* MagicObj() const override { return magics_.get(); }
    NodeTree* Tree() const override { return tree_.get(); }

    void SetMassifType(std::int32_t type) override;
    void SetMusic(const std::string& clipName) override { music_ = clipName; }
    void AnalysePreDeployTroop() override;
    void RefreshMapState() override;
    void Init() override;
    void End() override;
    // The base start: the controller goes to play mode.
    void Start() override;

    std::int32_t FinishGate() const override { return finishGate_; }
    std::int32_t ToPlayGate() const override { return finishGate_ + 1; }
    std::int32_t CoinGotByPerPassGate() const { return coinPerGate_; }
    std::int32_t GameTime() const override { return gameTime_; }
    void SetGameTime(std::int32_t time) override;
    const std::string& TileList() const override { return tileList_; }
    const std::string& MapPreUnits() const override { return mapPreUnits_; }
    const std::string& PlayerDeployArea() const override { return playerDeployArea_; }
    void SetTileList(const std::string& text) override { tileList_ = text; }
    void SetMapPreUnits(const std::string& text) override { mapPreUnits_ = text; }
    void SetPlayerDeployArea(const std::string& text) override { playerDeployArea_ = text; }

    void StandBy() override;
    void Set() override;
    void UnSet() override;
    void Deploy() override;
    void SetCurNodeComplete() override;
    void SetCurNodeFinish(std::int32_t cause) override;
    std::uint64_t RunSeed() const override { return runSeed_; }
    void SetRunSeed(std::uint64_t seed) override { runSeed_ = seed; }
    // The node map and the replay: the map view and the pooled battle objects go.
    void ClearBattleObject();
    // Replaces the run's tree (tests and the replay of a stored run).
    void SetTree(std::unique_ptr<NodeTree> tree);

protected:
    virtual void SetWorldVO() = 0;
    virtual void CreateManager() = 0;
    virtual void ReleaseManager() = 0;
    // The battle type's manager and controller taken from the object pool (a pair
    // still held is handed back first), and handed back to it. When the services are
    // torn down and the pool has gone before the model, the pair went with it and is
    // only forgotten.
    template <typename Manager, typename Control>
    void TakePooled() {
        if (manager_) ReleaseManager();
        Manager& manager = Singleton<ObjectPool>::Dock().Create<Manager>();
        manager.JoinRun(this);
        manager_ = &manager;
        // The controller reaches the fight through the body of the manager it is taken with.
        Control& controller = Singleton<ObjectPool>::Dock().Create<Control>();
        controller.SetFight(&manager.Body());
        controller_ = &controller;
    }
    template <typename Manager, typename Control>
    void HandBackPooled() {
        if (ObjectPool* pool = SingletonHub::Instance().Find<ObjectPool>()) {
            if (auto* controller = dynamic_cast<Control*>(controller_)) pool->RecycleObj<Control>(*controller);
            if (auto* manager = dynamic_cast<Manager*>(manager_)) pool->Release(*manager);
        }
        manager_ = nullptr;
        controller_ = nullptr;
    }

    IBattleManager* manager_ = nullptr;
    // Taken from the object pool with the manager and handed back with it.
    IBattleController* controller_ = nullptr;
    std::unique_ptr<KV::WorldVO> world_;

private:
    void RefreshGateCount();
    void CheckToSetNextMap();
    // The stored tree, or a new one (generated and saved) when none is stored. A
    // stored text that does not read as a tree is kept as it is in the save.
    void ReadOrGenerateTree();

    KV::BattleType type_;
    std::unique_ptr<MagicObject> magics_;
    std::unique_ptr<NodeTree> tree_;
    engine::Transform* cameraPoint_ = nullptr;
    std::int32_t finishGate_ = 0;
    std::int32_t coinPerGate_ = 0;
    std::int32_t massifType_ = -1;
    std::int32_t gameTime_ = 0;
    std::uint64_t runSeed_ = 0;
    std::string music_;
    std::string tileList_;
    std::string mapPreUnits_;
    std::string playerDeployArea_;
};

} // namespace KV
