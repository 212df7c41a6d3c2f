#pragma once
#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace KV {

// One value handed to a statement: a whole number or a text. A number is bound as a
// number where the column's type keeps numbers (an integer, real or numeric column),
// so a row is stored exactly as the same value written as decimal text would be.
class DbParam {
public:
    enum class Kind { Integer, Text };

    DbParam() = default;
    DbParam(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    DbParam(const char* text) : kind_(Kind::Text), text_(text) {}
    DbParam(std::string_view text) : kind_(Kind::Text), text_(text) {}
    template <std::integral T>
        requires(!std::is_same_v<T, char> && !std::is_same_v<T, char8_t>)
    DbParam(T number) {
        // An unsigned number beyond the 64-bit signed range travels as its text, as before.
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (number > static_cast<T>(INT64_MAX)) {
                text_ = std::to_string(number);
                return;
            }
        }
        kind_ = Kind::Integer;
        integer_ = static_cast<std::int64_t>(number);
    }

    Kind kind() const { return kind_; }
    bool IsInteger() const { return kind_ == Kind::Integer; }
    std::int64_t Integer() const { return integer_; }
    // The value as a statement's text: a number in decimal.
    std::string Text() const { return IsInteger() ? std::to_string(integer_) : text_; }
    // The text of a text value (empty for a number).
    const std::string& RawText() const { return text_; }
    // Read where a text is wanted, as Text().
    operator std::string() const { return Text(); }
    friend std::ostream& operator<<(std::ostream& out, const DbParam& value) { return out << value.Text(); }

    // Equal when their texts are: 5 and "5" are one value.
    friend bool operator==(const DbParam& a, const DbParam& b) {
        if (a.IsInteger() && b.IsInteger()) return a.integer_ == b.integer_;
        return a.Text() == b.Text();
    }

private:
    Kind kind_ = Kind::Text;
    std::int64_t integer_ = 0;
    std::string text_;
};

} // namespace KV
