#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace content_check {

// Every sprite a template names ("Atlas/NAME:sprite") or a table's record stands for
// (a world's, an equipment's, a magic's and a component's icon) has an entry with a
// picture in its sprite table (Resources/Atlas/NAME.atlas.json): a picture of one of
// the installed sets ("emoji" with a "glyph", "game-icons" with an "icon") or a
// "plain" fill, which only bars, backgrounds and frames may have. Expects the tables
// loaded.
void CheckSprites(const std::filesystem::path& resources, std::vector<std::string>& problems);

} // namespace content_check
