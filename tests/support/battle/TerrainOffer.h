#pragma once
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "battle/map/MapData.h"
#include "contracts/IBattleManager.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/stage/StageRewardVO.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "progression/run/Node.h"
#include "progression/run/NodeTree.h"

namespace testing_support {

// Puts a terrain piece (kind 2) at `cell` for the player to move: it joins the map's
// list of movable pieces, its pick box stands on the "EvaObjBox" layer over the ground
// point `over`, and the shop prices it at 5 stars for the tree's last node, which becomes
// the node in play. Gives the piece, or nothing when the tree has no last node.
inline std::shared_ptr<KV::IBattleManager::EvaPair> OfferTerrainPiece(KV::NodeTree& tree, glm::ivec2 cell,
                                                                      const glm::vec3& over) {
    if (!tree.layerIndex.get(tree.layerCnt)) return nullptr;
    tree.progressNode = *tree.layerIndex.get(tree.layerCnt);
    const KV::Node* node = tree.GetCurNode();
    if (!node) return nullptr;
    auto piece = std::make_shared<KV::IBattleManager::EvaPair>(cell, 2);
    KV::Singleton<KV::MapData>::Dock().Edit().EvaModifyList.push_back(piece);
    KV::StageRewardVO row;
    row.ID = 1;
    row.RewardGroup = node->reward;
    row.DropID = 2;
    row.Price = 5;
    KV::Singleton<KV::StageRewardVODictionary>::Dock().m_StageShopVOs = KV::FileOrderMap<KV::StageRewardVO>({row});
    engine::GameObject* box = engine::GameObject::Create("Piece");
    box->SetLayer(engine::LayerMask::NameToLayer("EvaObjBox"));
    box->transform().SetPosition(over + glm::vec3(0.f, 0.5f, 0.f));
    box->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.9f, 1.f, 1.4f));
    return piece;
}

} // namespace testing_support
