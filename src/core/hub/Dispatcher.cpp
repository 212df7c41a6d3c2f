/*
 * Queues messages and delivers them when OnUpdate is called. Both static Dispatch overloads end in
 * the same queue; Deliver empties it from the front, looks up the dispatcher filed for the
 * message's area and then passes the message on to the recorder or the pool. Posting and handling
 * are thus separate steps, and messages go out in the order they were queued.
 */
#include "core/hub/Dispatcher.h"

#include "core/ecs/ObjectPool.h"
#include "core/hub/Message.h"
#include "core/hub/MessageRecorder.h"

namespace KV {

Dispatcher::Dispatcher() {
    OnUpdate = [this] { Deliver(); };
}

void Dispatcher::OnInit() {
    owned_.push_back(std::make_unique<UIDispatcher>());
    owned_.push_back(std::make_unique<OperateDispatcher>());
    owned_.push_back(std::make_unique<AudioDispatcher>());
}

void Dispatcher::OnDispose() {
    // The pools release every message at quit; none may be delivered after that.
    ExecuteMessages.clear();
    ASingleton::OnDispose();
}

void Dispatcher::Dispatch(Message* message) {
    if (!message) return;
    Singleton<Dispatcher>::Dock().ExecuteMessages.push_back(message);
}

void Dispatcher::Dispatch(AreaCode areaCode, ExecuteCode executeCode, std::any par1, std::any par2, std::any par3,
                          std::any par4, std::any par5) {
    // The setup moves the arguments into the message, so it is good for a single run.
    Message& m = Singleton<ObjectPool>::Dock().Create<Message>([&](Message& msg) {
        msg.Init(areaCode, executeCode, std::move(par1), std::move(par2), std::move(par3), std::move(par4),
                 std::move(par5));
    });
    Dispatch(&m);
}

bool Dispatcher::Register(AreaCode areaCode, ADispatcher& dispatcher) {
    // try_emplace leaves an existing entry alone, so the first dispatcher filed for an area keeps
    // it and a later one gets false.
    return Singleton<Dispatcher>::Dock().dispatchers.try_emplace(areaCode, &dispatcher).second;
}

void Dispatcher::Forget(AreaCode areaCode, const ADispatcher& dispatcher) {
    // The pointer is compared because a dispatcher whose Register was refused must not remove the
    // entry of the one that holds the area.
    if (ADispatcher** filed = dispatchers.get(areaCode); filed && *filed == &dispatcher) dispatchers.erase(areaCode);
}

void Dispatcher::Deliver() {
    // While the service is inactive the messages stay queued and go out once it is active again.
    if (!IsActive()) return;
    // The queue is checked afresh on each turn, so a message queued by a dispatcher during
    // delivery still goes out in this call.
    while (!ExecuteMessages.empty()) {
        tempAmessage = ExecuteMessages.front();
        ExecuteMessages.pop_front();
        ADispatcher** filed = dispatchers.get(tempAmessage->AreaCode);
        // An area without a dispatcher is no error: the message goes undelivered but is still
        // recorded or recycled below.
        tempDispatcher = filed ? *filed : nullptr;
        if (tempDispatcher) tempDispatcher->Dispatch(*tempAmessage);
        MessageRecorder& recorder = Singleton<MessageRecorder>::Dock();
        if (recorder.Mode() == RecordMode::Record && tempAmessage->AreaCode == AreaCode::Operate)
            recorder.EnMessage(*tempAmessage);
        else
            Singleton<ObjectPool>::Dock().RecycleObj<Message>(*tempAmessage);
    }
    tempAmessage = nullptr;
    tempDispatcher = nullptr;
}

} // namespace KV
