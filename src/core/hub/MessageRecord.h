#pragma once
#include <any>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/hub/AreaCode.h"

namespace KV {

class Message;

// The recorded messages of one frame, at the recording time they were seen.
struct Record {
    float Time = 0.f;
    std::vector<Message*> Messages;
};

// A whole recording.
struct RecordBook {
    std::vector<Record> records;
};

// The number of the last record file.
struct RecordCount {
    int count = 0;
};

// A message as stored in a record file.
struct MessageData {
    AreaCode area = AreaCode::None;
    ExecuteCode code = ExecuteCode::None;
    std::vector<std::any> args;  // at most five
};
struct RecordData {
    float Time = 0.f;
    std::vector<MessageData> Messages;
};

// Record files are plain JSON, checked field by field when read: a file that does not
// hold exactly what a recording holds is refused as a whole. Arguments keep their type
// when they are empty, bool, 32/64-bit integers, floats, doubles or texts; others are
// stored empty.
struct MessageRecordFile {
    // Writes through a temporary file and a rename; false (with a log line) on failure.
    static bool WriteBook(const std::filesystem::path& file, const std::vector<RecordData>& records);
    // The records, or none (with a log line naming the file and the fault).
    static std::optional<std::vector<RecordData>> ReadBook(const std::filesystem::path& file);
    static bool WriteCount(const std::filesystem::path& file, const RecordCount& count);
    // 0 when there is no file; 0 with a log line when it cannot be read.
    static RecordCount ReadCount(const std::filesystem::path& file);
};

} // namespace KV
