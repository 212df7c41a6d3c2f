#pragma once
#include <any>
#include <deque>
#include <memory>
#include <vector>

#include "core/collections/OrderedMap.h"
#include "core/hub/ADispatcher.h"
#include "core/hub/AreaCode.h"
#include "core/hub/SingletonHub.h"

namespace KV {

class Message;

// The message bus: queued messages are delivered once per frame (while the service is
// active) to the dispatcher of their area, then handed to the recorder (Operate
// messages while it records) or back to their pool.
class Dispatcher : public TSingleton<Dispatcher> {
public:
    Dispatcher();
    // Makes the three area dispatchers.
    void OnInit() override;
    void OnDispose() override;

    // Queues a message; nothing for none.
    static void Dispatch(Message* message);
    // Takes a message from its pool, set up with these values before it is enabled, and queues it.
    static void Dispatch(AreaCode areaCode, ExecuteCode executeCode, std::any par1 = {}, std::any par2 = {},
                         std::any par3 = {}, std::any par4 = {}, std::any par5 = {});
    // Files the dispatcher of an area unless the area has one; whether it was filed.
    static bool Register(AreaCode areaCode, ADispatcher& dispatcher);

    // Drops the area's entry if it is that dispatcher.
    void Forget(AreaCode areaCode, const ADispatcher& dispatcher);
    std::size_t Waiting() const { return ExecuteMessages.size(); }

private:
    void Deliver();

    OrderedMap<AreaCode, ADispatcher*> dispatchers;
    std::deque<Message*> ExecuteMessages;
    ADispatcher* tempDispatcher = nullptr;
    Message* tempAmessage = nullptr;
    std::vector<std::unique_ptr<ADispatcher>> owned_;
};

} // namespace KV
