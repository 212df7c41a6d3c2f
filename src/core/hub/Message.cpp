/*
 * Fills a message for one trip over the bus and empties it on disposal, so that the next use
 * inherits nothing.
 */
#include "core/hub/Message.h"

namespace KV {

void Message::Init(KV::AreaCode areaCode, KV::ExecuteCode executeCode, std::any arg1, std::any arg2, std::any arg3,
                   std::any arg4, std::any arg5) {
    AreaCode = areaCode;
    ExecuteCode = executeCode;
    Arg1 = std::move(arg1);
    Arg2 = std::move(arg2);
    Arg3 = std::move(arg3);
    Arg4 = std::move(arg4);
    Arg5 = std::move(arg5);
}

void Message::OnDispose() {
    // Resetting destroys the held values now instead of keeping them alive inside an idle message.
    Arg1.reset();
    Arg2.reset();
    Arg3.reset();
    Arg4.reset();
    Arg5.reset();
    AreaCode = KV::AreaCode::None;
    ExecuteCode = KV::ExecuteCode::None;
    AObject::OnDispose();
}

} // namespace KV
