#pragma once

namespace KV {

// The outside accounts a player could log in with.
enum class LoginPlatform { None = 1, AccountA = 2, AccountB = 3, AccountC = 4, AccountD = 5, AccountE = 6 };

} // namespace KV
