#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "core/collections/Cint.h"
#include "core/hub/ASingleton.h"
#include "data/store/RecordType.h"

namespace KV {

// Every countable amount of the game (currencies, stamina, level, the run's
// counters), addressed by record type and tag, with optional upper limits, a view
// value per amount for the pages, and claims (gains announced ahead that already
// count). Persisted in the table "Record", one row per type and tag under the key
// type + tag * 10000. A change is written at once; Save writes every changed row.
class RecordCentre : public TSingleton<RecordCentre> {
public:
    using Action = std::function<void()>;
    using Listener = Cint::Listener;
    template <typename T>
    using ByType = std::map<RecordType, std::map<std::int32_t, T>>;

    static inline const std::string TableName = "Record";
    static constexpr std::int32_t TagFactor = 10000;
    // The highest tag whose key fits the 32-bit key column with every type.
    static constexpr std::int32_t MaxTag = (std::numeric_limits<std::int32_t>::max() - (TagFactor - 1)) / TagFactor;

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

    // The key of the new claim; 0 (no claim) for a tag that cannot be stored.
    static std::int64_t GetClaims(RecordType recordType, std::int32_t num, std::int32_t tag = 0);
    static void ClearClaims(std::int64_t id);
    static void ClearClaims(RecordType recordType, std::int32_t tag = 0);
    static void ClearAllClaims();

    // Binds a listener to the view of the type and tag (made when missing); it is
    // called at once with the current view value. DeBind takes the same listener (or a
    // copy of it).
    static void Bind(RecordType recordType, const Listener& action, std::int32_t tag = 0);
    static void DeBind(RecordType recordType, const Listener& action, std::int32_t tag = 0);
    static void ClearBind(RecordType recordType, std::int32_t tag = 0);
    static void ClearAllBind();
    // The view of the type and tag, made when missing.
    static Cint& View(RecordType recordType, std::int32_t tag = 0);

    bool DebtPermission() const { return debtPermission; }
    void PermissionDebt() { debtPermission = true; }
    void ForbiddenDebt() { debtPermission = false; }

    // Writes every record whose amount changed since it was last written.
    static void Save();
    // Writes one record now (in the background).
    void SaveToDatabase(RecordType recordType, std::int32_t tag);

    // The row key of a type and tag. Only tags 0 to MaxTag are stored: the changes
    // refuse any other (with a log line).
    static std::int32_t Key(RecordType type, std::int32_t tag) {
        return static_cast<std::int32_t>(type) + tag * TagFactor;
    }
    static bool IsStorableTag(std::int32_t tag) { return tag >= 0 && tag <= MaxTag; }

    ByType<std::int32_t> Records;
    ByType<std::int32_t> RecordsLimits;
    ByType<std::unique_ptr<Cint>> RecordView;

private:
    // False, with a log line, for a tag whose key cannot be stored.
    static bool CheckTag(RecordType recordType, std::int32_t tag, const char* operation);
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
