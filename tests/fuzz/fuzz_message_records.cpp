// The message record files: a recording (the bytes are its file) and the record
// count. A recording that reads is written and read again and must come back equal.
#include <any>
#include <string>
#include <vector>

#include "core/hub/MessageRecord.h"
#include "fuzz/FuzzSupport.h"

using KV::MessageRecordFile;
using KV::RecordData;

namespace {

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so this holds
// only when both values store exactly T and compare equal.
template <typename T>
bool SameAs(const std::any& a, const std::any& b) {
    const T* x = std::any_cast<T>(&a);
    const T* y = std::any_cast<T>(&b);
    return x && y && *x == *y;
}

// Two empty arguments match, an empty and a filled one do not. The stored type counts too: an
// int32 5 read back as an int64 5 is a difference, and so is any type not listed here.
bool SameArg(const std::any& a, const std::any& b) {
    if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
    return SameAs<bool>(a, b) || SameAs<std::int32_t>(a, b) || SameAs<std::int64_t>(a, b) ||
           SameAs<std::uint64_t>(a, b) || SameAs<float>(a, b) || SameAs<double>(a, b) ||
           SameAs<std::string>(a, b);
}

// Sizes are compared before the elements at each level, so the indexing into b stays in range.
bool Same(const std::vector<RecordData>& a, const std::vector<RecordData>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Time != b[i].Time || a[i].Messages.size() != b[i].Messages.size()) return false;
        for (std::size_t m = 0; m < a[i].Messages.size(); ++m) {
            const auto& x = a[i].Messages[m];
            const auto& y = b[i].Messages[m];
            if (x.area != y.area || x.code != y.code || x.args.size() != y.args.size()) return false;
            for (std::size_t k = 0; k < x.args.size(); ++k)
                if (!SameArg(x.args[k], y.args[k])) return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    // Without a first byte there is nothing to choose by, and size - 1 below would wrap around.
    if (size == 0) return 0;
    const auto file = fuzz::Scratch() / "record.json";
    fuzz::WriteFile(file, fuzz::Text(data + 1, size - 1));
    // An odd first byte, such as 3, tests the count reader; an even one, such as 4, goes on to the
    // recording.
    if (data[0] % 2 == 1) {
        const KV::RecordCount count = MessageRecordFile::ReadCount(file);
        fuzz::Check(count.count >= 0, "record count: negative");
        return 0;
    }
    const auto book = MessageRecordFile::ReadBook(file);
    if (!book) return 0;
    // A second file name makes the reread depend on what WriteBook wrote, not on the input file.
    const auto copy = fuzz::Scratch() / "record-written.json";
    fuzz::Check(MessageRecordFile::WriteBook(copy, *book), "recording: cannot be written");
    const auto again = MessageRecordFile::ReadBook(copy);
    fuzz::Check(again && Same(*book, *again), "recording: read, written and read again differs");
    return 0;
}
