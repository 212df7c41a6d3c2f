#pragma once
#include <cstdint>

namespace KV {

// The five display settings every page fixes in its constructor.

// Which layer root of the UI root the page hangs under.
enum class UIType : std::int32_t { Normal = 0, Fixed = 1, PopUp = 2, None = 3 };
// How the page takes part in the page stack.
enum class UIMode : std::int32_t { DoNothing = 0, HideOther = 1, NeedBack = 2, NoNeedBack = 3 };
// Kept with the page and written by its text form only.
enum class UICollider : std::int32_t { None = 0, Normal = 1, WithBg = 2 };
// Where a shown page goes among its siblings.
enum class UISType : std::int32_t { Normal = 0, First = 1, Last = 2 };
// Whether closing every page leaves this one alone.
enum class UIExceptable : std::int32_t { False = 0, True = 1 };

const char* UITypeName(UIType value);
const char* UIModeName(UIMode value);
const char* UIColliderName(UICollider value);
const char* UISTypeName(UISType value);
const char* UIExceptableName(UIExceptable value);

} // namespace KV
