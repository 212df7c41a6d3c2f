#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/hub/AreaCode.h"
#include "core/hub/MessageRecord.h"
#include "core/hub/SingletonHub.h"

namespace KV {

class Message;

// Records the Operate messages of the bus frame by frame into numbered record files
// ("<n>.record", the last number in "r_Count.count") and plays them back through the bus.
// The files live in the persistent folder unless another record folder is set.
class MessageRecorder : public TSingleton<MessageRecorder> {
public:
    using Callback = std::function<void()>;

    MessageRecorder();
    void OnDispose() override;

    RecordMode Mode() const { return m_Mode; }
    void SetRecordFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    std::filesystem::path RecordFolder() const;

    void StartRecord(Callback startAction = {}, Callback endAction = {});
    // Keeps a delivered message for the current frame's record.
    void EnMessage(Message& amessage);
    void EndRecord();
    void StartPlay(int id2, Callback startAction = {}, Callback endAction = {});
    void StopPlay();
    int GetRecordCount() const;
    void DeleteAllRecord();

private:
    void Tick();
    void PlayStep();
    std::filesystem::path RecordFile(int id) const;
    std::filesystem::path CountFile() const;
    static void ReturnMessages(std::vector<Message*>& messages);

    RecordMode m_Mode = RecordMode::Dormancy;
    std::optional<RecordBook> recordBook;
    std::optional<std::vector<Message*>> FrameMessages;
    float recordTimer = 0.f;
    std::optional<std::deque<Record>> PlayQueue;
    std::optional<Record> RecordToPlay;
    Callback startCallback;
    Callback endCallback;
    int recordID = 0;
    std::filesystem::path folder_;
};

} // namespace KV
