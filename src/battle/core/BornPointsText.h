#pragma once
#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace KV {

// The birth locations text of the save: "column,row" per location, joined by ":".
// A piece that does not read is skipped with a log line.
struct BornPointsText {
    static std::vector<glm::ivec2> Read(const std::string& text);
    static std::string Write(const std::vector<glm::ivec2>& locations);
};

} // namespace KV
