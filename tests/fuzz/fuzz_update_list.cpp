// The resource update check's answer: the server's "files.txt". Every entry taken
// must land inside the bundle folder with a digest; every other non-blank line must
// be refused with a log line.
#include <filesystem>
#include <string>
#include <vector>

#include "core/media/CheckResManager.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzSupport.h"

using KV::CheckResManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    static const std::string folder = (fuzz::Scratch() / "bundles").string() + "/";
    const std::string text(fuzz::Text(data, size));

    engine::log::Capture log;
    std::vector<std::string> refused;
    const auto entries = CheckResManager::ReadUpdateList(text, folder, refused);

    std::size_t lines = 0;
    // The bound is <= so that the last line still gets a pass when the text ends in a newline. A
    // search that skips past a blank line returns a position at or after end, or npos, so the line
    // is not counted: "a\n\nb" gives 2, as the search from 2 finds the b at 3 while end is 2.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (text.find_first_not_of(" \t\r\n", start) < end) ++lines;
        start = end + 1;
    }
    fuzz::Check(entries.size() + refused.size() == lines, "update list: a line was neither taken nor refused");
    fuzz::Check(log.Count("CheckResManager: ") == static_cast<int>(refused.size()),
                "update list: a line was refused without a log line");

    // Both paths are normalized before the comparison, so a ".." in an entry is resolved first.
    // The root keeps its final slash, so a sibling folder such as bundles2 does not match.
    const std::string root = std::filesystem::path(folder).lexically_normal().generic_string();
    for (const auto& entry : entries) {
        fuzz::Check(CheckResManager::IsSafeListPath(entry.path), "update list: an unsafe path was taken");
        fuzz::Check(!entry.md5.empty(), "update list: an entry without a digest was taken");
        const std::string local = std::filesystem::path(entry.localFile).lexically_normal().generic_string();
        // Strictly longer, so an entry that resolves to the folder itself fails too.
        fuzz::Check(local.size() > root.size() && local.compare(0, root.size(), root) == 0,
                    "update list: \"" + entry.path + "\" lands outside the bundle folder");
    }
    return 0;
}
