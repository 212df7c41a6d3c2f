#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/hub/ASingleton.h"
#include "data/store/RecordType.h"
#include "data/store/RecordViewValue.h"

namespace KV {

// Every countable amount of the game (currencies, stamina, level, the run's
// counters), addressed by record type and tag, with optional upper limits, a view
// value per amount for the pages, and claims (gains announced ahead that already
// count). Persisted in the table "Record", one row per type and tag under the key
// type + tag * 10000. A change is written at once; Save writes every changed row.
class RecordCentre : public TSingleton<RecordCentre> {
public:
    using Action = std::function<void()>;
    using Listener = RecordViewValue::Listener;
    template <typename T>
    using ByType = std::map<RecordType, std::map<std::int32_t, T>>;

    static inline const std::string TableName = "Record";
    static constexpr std::int32_t TagFactor = 10000;

    struct Claims {
        RecordType recordType = RecordType::None;
        std::int32_t Tag = 0;
        std::int32_t Num = 0;
        // Adds Num to the record and sets it to 0.
        void Clear();
    };

    RecordCentre();

    // Marks the service active and loads the table (once).
    void Active() override;
    void On();
    void OnLateDispose() override;

    static std::int32_t CheckRecord(RecordType recordType, std::int32_t tag = 0);
    static bool IsOverOrEqualValue(RecordType type, std::int32_t typeValue, std::int32_t tag = 0);
    static std::int32_t CheckRecordLimit(RecordType recordType, std::int32_t tag = 0);
    // Settle the open claims of the type and tag, then add (subtract) `value`.
    static bool GetRecord(RecordType recordType, std::int32_t value, std::int32_t tag = 0, float time = 0.5f,
                          Action processAction = {}, Action startAction = {}, Action endAction = {});
    static bool ConsumeRecord(RecordType recordType, std::int32_t value, std::int32_t tag = 0, float time = 0.5f,
                              Action processAction = {}, Action startAction = {}, Action endAction = {});
    // The change itself; `time` and the actions are accepted and not used.
    bool ChangeRecord(RecordType recordType, std::int32_t value, std::int32_t tag, float time = 0.5f,
                      Action processAction = {}, Action startAction = {}, Action endAction = {});
    // Settles every claim and sets the amount; written by the next Save.
    static void SetRecord(RecordType recordType, std::int32_t value, std::int32_t tag = 0);
    static void SetRecordLimit(RecordType recordType, std::int32_t value, std::int32_t tag = 0);

    static std::int64_t GetClaims(RecordType recordType, std::int32_t num, std::int32_t tag = 0);
    static void ClearClaims(std::int64_t id);
    static void ClearClaims(RecordType recordType, std::int32_t tag = 0);
    static void ClearAllClaims();

    // Binds a listener to the view of the type and tag (made when missing); it is
    // called at once with the current view value. Returns the id DeBind takes.
    static int Bind(RecordType recordType, Listener action, std::int32_t tag = 0);
    static void DeBind(RecordType recordType, int bindId, std::int32_t tag = 0);
    static void ClearBind(RecordType recordType, std::int32_t tag = 0);
    static void ClearAllBind();
    // The view of the type and tag, made when missing.
    static RecordViewValue& View(RecordType recordType, std::int32_t tag = 0);

    bool DebtPermission() const { return debtPermission; }
    void PermissionDebt() { debtPermission = true; }
    void ForbiddenDebt() { debtPermission = false; }

    // Writes every record whose amount changed since it was last written.
    static void Save();
    // Writes one record now (in the background).
    void SaveToDatabase(RecordType recordType, std::int32_t tag);

    static std::int32_t Key(RecordType type, std::int32_t tag) {
        return static_cast<std::int32_t>(type) + tag * TagFactor;
    }

    ByType<std::int32_t> Records;
    ByType<std::int32_t> RecordsLimits;
    ByType<std::unique_ptr<RecordViewValue>> RecordView;

private:
    void Load();
    void SaveAll();
    void RefreshViews();
    // Forgets the saved amount of a row whose write failed, so it is written again.
    std::function<void(bool)> Forget(RecordType type, std::int32_t tag, std::int32_t amount);

    bool debtPermission = false;
    bool loaded = false;
    bool unreadable = false;
    ByType<std::int32_t> saveCached;
    std::map<std::int64_t, Claims> claims;
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

} // namespace KV
