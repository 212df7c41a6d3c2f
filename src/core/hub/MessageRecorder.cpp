/*
 * Collects message pointers during a frame, stamps them with the running time and at the end
 * writes their contents to a numbered file; playback reads such a file, builds pooled messages
 * from it and dispatches them when their time comes. Tick drives both, and m_Mode picks which one
 * it serves. The timer and the two callbacks are shared by recording and playing, so one recorder
 * does one of them at a time.
 */
#include "core/hub/MessageRecorder.h"

#include <system_error>

#include "core/ecs/ObjectPool.h"
#include "core/hub/Dispatcher.h"
#include "core/hub/Message.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"

namespace KV {
namespace fs = std::filesystem;

MessageRecorder::MessageRecorder() {
    // Set in the constructor because the hub queues a service for updates only if OnUpdate is
    // present once Register has run OnInit.
    OnUpdate = [this] { Tick(); };
}

fs::path MessageRecorder::RecordFolder() const {
    return folder_.empty() ? fs::path(engine::Paths::PersistentFolder()) : folder_;
}

fs::path MessageRecorder::RecordFile(int id) const { return RecordFolder() / (std::to_string(id) + ".record"); }

fs::path MessageRecorder::CountFile() const { return RecordFolder() / "r_Count.count"; }

void MessageRecorder::ReturnMessages(std::vector<Message*>& messages) {
    ObjectPool& pools = Singleton<ObjectPool>::Dock();
    for (Message* m : messages) pools.RecycleObj<Message>(*m);
    // Clearing the list keeps a second call from recycling the same messages again.
    messages.clear();
}

void MessageRecorder::StartRecord(Callback startAction, Callback endAction) {
    if (!IsActive()) Active();
    m_Mode = RecordMode::Record;
    startCallback = std::move(startAction);
    endCallback = std::move(endAction);
    recordTimer = 0.f;
    // With three recordings on disk this becomes 4. The count file is not touched until EndRecord
    // has written 4.record.
    recordID = GetRecordCount() + 1;
    recordBook.emplace();
    FrameMessages.emplace();
    if (startCallback) startCallback();
}

void MessageRecorder::EnMessage(Message& amessage) {
    if (!FrameMessages) FrameMessages.emplace();
    FrameMessages->push_back(&amessage);
}

void MessageRecorder::EndRecord() {
    if (!recordBook) {
        engine::log::Warning("MessageRecorder: EndRecord without a recording");
        return;
    }
    recordTimer = 0.f;
    m_Mode = RecordMode::Dormancy;
    // Messages of a frame whose record was not made yet still go back to the pool.
    if (FrameMessages) ReturnMessages(*FrameMessages);
    FrameMessages.reset();

    std::vector<RecordData> data;
    // The contents are copied while the messages are still held; they are recycled further down,
    // whether or not the file was written.
    for (const Record& r : recordBook->records) {
        RecordData d{r.Time, {}};
        for (const Message* m : r.Messages) d.Messages.push_back({m->AreaCode, m->ExecuteCode, {m->Arg1, m->Arg2, m->Arg3, m->Arg4, m->Arg5}});
        data.push_back(std::move(d));
    }
    // The count moves on only when the record itself was written.
    if (MessageRecordFile::WriteBook(RecordFile(recordID), data))
        MessageRecordFile::WriteCount(CountFile(), RecordCount{recordID});
    for (Record& r : recordBook->records) ReturnMessages(r.Messages);
    recordBook.reset();
    // Taken out of the member first, so the callback can start a new recording or playback without
    // its own callbacks being cleared by the lines below.
    Callback end = std::move(endCallback);
    startCallback = {};
    endCallback = {};
    if (end) end();
}

void MessageRecorder::StartPlay(int id2, Callback startAction, Callback endAction) {
    if (!IsActive()) Active();
    // With a count of 3 the ids 1 to 3 are accepted. A refused id or an unreadable file returns
    // before the mode and the callbacks are changed.
    if (id2 <= 0 || id2 > GetRecordCount()) {
        engine::log::Info("No recording with the id to play");
        return;
    }
    std::optional<std::vector<RecordData>> data = MessageRecordFile::ReadBook(RecordFile(id2));
    if (!data) return;
    RecordToPlay.reset();
    startCallback = std::move(startAction);
    endCallback = std::move(endAction);
    m_Mode = RecordMode::Play;
    recordTimer = 0.f;
    PlayQueue.emplace();
    ObjectPool& pools = Singleton<ObjectPool>::Dock();
    for (RecordData& d : *data) {
        Record r{d.Time, {}};
        for (MessageData& m : d.Messages) {
            // Padding with empty values makes the indexes 0 to 4 below valid for a message stored
            // with fewer arguments.
            m.args.resize(5);
            r.Messages.push_back(&pools.Create<Message>([&](Message& msg) {
                msg.Init(m.area, m.code, m.args[0], m.args[1], m.args[2], m.args[3], m.args[4]);
            }));
        }
        PlayQueue->push_back(std::move(r));
    }
    if (startCallback) startCallback();
}

// Also the normal end of playback, reached from PlayStep. Messages not yet dispatched go back to
// the pool before the end callback runs.
void MessageRecorder::StopPlay() {
    m_Mode = RecordMode::Dormancy;
    if (RecordToPlay) ReturnMessages(RecordToPlay->Messages);
    RecordToPlay.reset();
    if (PlayQueue)
        for (Record& r : *PlayQueue) ReturnMessages(r.Messages);
    PlayQueue.reset();
    recordBook.reset();
    Callback end = std::move(endCallback);
    startCallback = {};
    endCallback = {};
    if (end) end();
}

void MessageRecorder::Tick() {
    if (!IsActive() || m_Mode == RecordMode::Dormancy) return;
    // Time is added before the record is stamped, so with frames of 0.5 seconds the messages of
    // the third tick get 1.5. A frame without messages adds no record.
    recordTimer += engine::Time::deltaTime();
    if (m_Mode == RecordMode::Record) {
        if (FrameMessages && !FrameMessages->empty()) {
            recordBook->records.push_back(Record{recordTimer, std::move(*FrameMessages)});
            FrameMessages.emplace();
        }
    } else if (m_Mode == RecordMode::Play) {
        PlayStep();
    }
}

void MessageRecorder::PlayStep() {
    // At most one record is dispatched per tick: with records at 1.0 and 1.2 and the timer at 1.3,
    // the second waits for the next tick. The end is noticed on the tick after the last dispatch.
    if ((!PlayQueue || PlayQueue->empty()) && !RecordToPlay) {
        StopPlay();
        return;
    }
    if (!RecordToPlay) {
        RecordToPlay = std::move(PlayQueue->front());
        PlayQueue->pop_front();
    }
    if (RecordToPlay->Time <= recordTimer) {
        for (Message* m : RecordToPlay->Messages) Dispatcher::Dispatch(m);
        RecordToPlay.reset();
    }
}

int MessageRecorder::GetRecordCount() const { return MessageRecordFile::ReadCount(CountFile()).count; }

void MessageRecorder::DeleteAllRecord() {
    std::error_code ec;
    if (!fs::exists(CountFile(), ec)) return;
    // The count tells which files to look for, so its own file goes last. A record that is already
    // gone does not stop the loop.
    for (int id = GetRecordCount(); id >= 1; --id) fs::remove(RecordFile(id), ec);
    fs::remove(CountFile(), ec);
}

// A running recording is dropped unwritten, and the end callback is not called.
void MessageRecorder::OnDispose() {
    // The pools release the held messages at quit.
    FrameMessages.reset();
    recordBook.reset();
    PlayQueue.reset();
    RecordToPlay.reset();
    m_Mode = RecordMode::Dormancy;
    ASingleton::OnDispose();
}

} // namespace KV
