#pragma once

namespace KV {

// Installs the page system's two template loaders (the resource service's
// synchronous and asynchronous loads) once per process.
struct WQUIBind {
    static bool isBind;
    // Acts only on its first call (until Reset).
    static void Bind();
    static void Reset() { isBind = false; }
};

} // namespace KV
