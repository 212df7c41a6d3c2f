#pragma once

namespace KV {

// The process-wide spare pools (CollectionPool, ArrayPool, the pairs' pool) are for the
// main thread alone: the first thread to use any of them owns them all, and a use from
// another thread is a programming error that stops the program with a log line.
void CheckPoolThread(const char* pool);

} // namespace KV
