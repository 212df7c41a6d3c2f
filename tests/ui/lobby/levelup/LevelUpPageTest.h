/*
 * Gives tests a lobby page backed by running level and equipment systems, with short ways to set
 * up state and read back what the level-up view shows. SetUp docks the tables before it starts the
 * systems that work on them; a test then sets levels, cards, records or whole rows, opens the
 * page, and refreshes it after later changes. Tables and systems are singletons, so the helpers
 * change the same objects the page works with. Whatever goes through the lobby pointer needs
 * Open() first, while the Stored helpers read the database file instead.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/hub/Source.h"
#include "data/store/DbConnection.h"
#include "data/store/RecordCentre.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "support/lobby/LobbyPage.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace testing_support {

// The lobby page's level-up views over the packaged tables and the real level system:
// unit 110 is the hero (special list), 1010, 1030 and 1100 troops, 2000 the camp of
// the hero list; world 1 caps levels at 3, world 2 at 5. Set records and levels up,
// then Open().
class LevelUpPageTest : public LobbyPageTest {
protected:
    // The page's path from the lobby root; the paths below continue from it. Prefixes end in a
    // slash so a child name can be appended, while the three lists name the container itself.
    static constexpr const char* kPage = "Container/ContentPanel/Viewport/Content/LevelUp/";
    static constexpr const char* kHeroLevel = "Viewport/Content/HeroContent/LevelUP/";
    static constexpr const char* kTroops = "Viewport/Content/TroopContent/view/content/Defense";
    static constexpr const char* kSpecials = "Viewport/Content/TroopContent/view/content/Special";
    static constexpr const char* kHeroes = "Viewport/Content/HeroContent/Heroes/view/Heroes";

    void SetUp() override {
        LobbyPageTest::SetUp();
        KV::Singleton<KV::WorldVODictionary>::Dock();
        KV::Singleton<KV::UnitVODictionary>::Dock();
        KV::Singleton<KV::LevelVODictionary>::Dock();
        Frames(2);
        // Tests start in world 1, where levels stop at 3; one that needs world 2 raises MaxMap
        // itself.
        Normal().MaxMap = 1;
        Levels().Active();
        KV::Singleton<KV::EquipSystem>::Dock().Active();
        Frames(1);
    }

    static KV::LevelSystem& Levels() { return KV::Singleton<KV::LevelSystem>::Dock(); }
    // Answers the live entry, so assigning to its fields changes the level system directly.
    static KV::LevelStruct& Entry(std::int32_t unit, std::int32_t type = 0) {
        KV::LevelStruct* entry = Levels().GetLevelUpByID(unit, type);
        EXPECT_NE(entry, nullptr) << unit;
        static KV::LevelStruct none;
        return entry ? *entry : none;
    }
    static void SetUnit(std::int32_t unit, std::int32_t level, std::int32_t cards) {
        Entry(unit).Level = level;
        Entry(unit).Card = cards;
    }
    static void SetRecord(KV::RecordType type, std::int32_t amount) { KV::RecordCentre::SetRecord(type, amount, 0); }
    static std::int32_t Record(KV::RecordType type) { return KV::RecordCentre::CheckRecord(type, 0); }

    // Replaces the level-up rows (the level system is started again on them).
    static void UseLevelUpRows(const std::vector<KV::LevelUpVO>& rows) {
        KV::LevelUpVODictionary& table = KV::Singleton<KV::LevelUpVODictionary>::Dock();
        // The whole map is swapped, so rows not passed in are gone; Active() has to follow for the
        // system to start on the new ones.
        table.m_MapLevelUpVO = KV::FileOrderMap<KV::LevelUpVO>(std::vector<KV::LevelUpVO>(rows));
        Levels().Active();
    }
    // The tests give each unit a row of type 0 and one of type 1. Row(12, 110, 1, 2, 1, 6, 3, 1)
    // is row 12, the type 1 row of unit 110: tab 2 (specials; 0 is heroes, 1 troops), unlock value
    // 1, order 6, quality 3, unlocked by cards (unlock type 0 goes by world).
    static KV::LevelUpVO Row(std::int32_t id, std::int32_t unit, std::int32_t type, std::int32_t tab,
                             std::int32_t unlockValue, std::int32_t order, std::int32_t quality = 1,
                             std::int32_t unlockType = 0) {
        KV::LevelUpVO row;
        row.ID = id;
        row.Value = unit;
        row.Type = type;
        row.Tab = tab;
        row.UnLockValue = unlockValue;
        row.Order = order;
        row.Quality = quality;
        row.UnLockType = unlockType;
        return row;
    }
    // A copy of the hero 110 under another id.
    static void AddHero(std::int32_t id) {
        KV::UnitVODictionary& units = KV::Singleton<KV::UnitVODictionary>::Dock();
        // Taken by value, so changing the id leaves hero 110 as it was.
        KV::UnitVO vo = units.GetUnitVOByID(110);
        vo.ID = id;
        units.m_MapUnitVO[id] = vo;
    }

    engine::Transform& Page(const std::string& path = "") const {
        return path.empty() ? *lobby->levelUp->levelViewTF.get() : At(kPage + path);
    }
    // The card of a unit, or none.
    engine::GameObject* Card(std::int32_t unit) const {
        // The pointer is not owned and RefreshLevelUp2 rebuilds the cards, so ask again after a
        // rebuild.
        for (const auto& [id, card] : lobby->levelUpUnitGoes)
            if (id == unit) return card.get();
        return nullptr;
    }
    // The unit ids of the cards under a list, in their order.
    std::vector<std::int32_t> ListOrder(const char* list) const {
        std::vector<std::int32_t> ids;
        engine::Transform& t = Page(list);
        for (int i = 0; i < t.childCount(); ++i) {
            engine::GameObject* child = &t.GetChild(i)->gameObject();
            // Matched by object identity: the order is that of the siblings on screen, and
            // children that are not current cards are skipped.
            for (const auto& [id, card] : lobby->levelUpUnitGoes)
                if (card.get() == child) ids.push_back(id);
        }
        return ids;
    }
    using LobbyPageTest::Shown;
    static bool Shown(engine::GameObject* card, const std::string& path) {
        engine::Transform* t = card ? card->transform().Find(path) : nullptr;
        // A wrong path fails here, so an expected "hidden" cannot pass just because nothing was
        // found. Only the object's own flag counts, not its parents'.
        EXPECT_NE(t, nullptr) << path;
        return t && t->gameObject().activeSelf();
    }
    static std::string TextOf(const engine::Transform* root, const std::string& path) {
        engine::Transform* t = root ? root->Find(path) : nullptr;
        auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        EXPECT_NE(text, nullptr) << path;
        return text ? text->text() : std::string();
    }
    static engine::Image* ImageOf(const engine::Transform* root, const std::string& path) {
        // An empty path means the root's own image.
        engine::Transform* t = root ? (path.empty() ? const_cast<engine::Transform*>(root) : root->Find(path)) : nullptr;
        auto* image = t ? t->gameObject().GetComponent<engine::Image>() : nullptr;
        EXPECT_NE(image, nullptr) << path;
        return image;
    }
    static bool Grey(engine::Image* image) {
        // Checking for a material first keeps a plain image from matching by two nulls.
        return image && image->material() && image->material() == KV::Source::Public::UIGrayMaterial();
    }
    static void Click(engine::GameObject* go) {
        // On null this leaves only Click; the calling test carries on.
        ASSERT_NE(go, nullptr);
        // Runs the handler directly, without a raycast, so even a covered control responds.
        KV::UIBaseTrigger::Get(go)->onClick.Invoke(go);
    }
    bool LevelUpMenuDot() const { return Shown("Container/MenuPanel/Menu/LevelUp/Dot"); }

    // A value of the store, once the writes so far are done.
    std::string Stored(const std::string& query) {
        Flush();
        std::string error;
        auto db = KV::DbConnection::Open(DbFile().string(), error);
        EXPECT_TRUE(db) << error;
        auto rows = db->Query(query);
        return rows.empty() ? "<none>" : rows[0][0].AsText();
    }
    std::string StoredRecord(KV::RecordType type) {
        return Stored("select Count from Record where recordType = " + std::to_string(static_cast<int>(type)));
    }
    std::string StoredLevel(std::int32_t unit, const char* column = "Level") {
        return Stored(std::string("select ") + column + " from LevelUp where UnitId = " + std::to_string(unit) +
                      " and Type = 0");
    }
};

} // namespace testing_support
