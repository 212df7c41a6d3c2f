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

void Dispatcher::OnDisppose() {
    // The pools release every message at quit; none may be delivered after that.
    ExcuteMessages.clear();
    ASingeton::OnDisppose();
}

void Dispatcher::Dispatch(Message* message) {
    if (!message) return;
    Singeton<Dispatcher>::Dock().ExcuteMessages.push_back(message);
}

void Dispatcher::Dispatch(AreaCode areaCode, ExcuteCode excuteCode, std::any par1, std::any par2, std::any par3,
                          std::any par4, std::any par5) {
    Message& m = Singeton<ObjectPool>::Dock().Create<Message>([&](Message& msg) {
        msg.Init(areaCode, excuteCode, std::move(par1), std::move(par2), std::move(par3), std::move(par4),
                 std::move(par5));
    });
    Dispatch(&m);
}

bool Dispatcher::Risget(AreaCode areaCode, ADispatcher& dispatcher) {
    return Singeton<Dispatcher>::Dock().dispatchers.try_emplace(areaCode, &dispatcher).second;
}

void Dispatcher::Forget(AreaCode areaCode, const ADispatcher& dispatcher) {
    if (ADispatcher** filed = dispatchers.get(areaCode); filed && *filed == &dispatcher) dispatchers.erase(areaCode);
}

void Dispatcher::Deliver() {
    if (!IsActive()) return;
    while (!ExcuteMessages.empty()) {
        tempAmessage = ExcuteMessages.front();
        ExcuteMessages.pop_front();
        ADispatcher** filed = dispatchers.get(tempAmessage->AreaCode);
        tempDispatcher = filed ? *filed : nullptr;
        if (tempDispatcher) tempDispatcher->Dispatch(*tempAmessage);
        MessageRecorder& recorder = Singeton<MessageRecorder>::Dock();
        if (recorder.Mode() == RecordMode::Record && tempAmessage->AreaCode == AreaCode::Operate)
            recorder.EnMessge(*tempAmessage);
        else
            Singeton<ObjectPool>::Dock().RecicleObj<Message>(*tempAmessage);
    }
    tempAmessage = nullptr;
    tempDispatcher = nullptr;
}

} // namespace KV
