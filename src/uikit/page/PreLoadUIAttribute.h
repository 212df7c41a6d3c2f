#pragma once

namespace KV {

// Marks a page class whose page the UI root builds at start-up, behind the black
// mask: the page class derives from it besides its page base.
struct PreLoadUIAttribute {};

} // namespace KV
