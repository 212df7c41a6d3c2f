#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace content_check {

// The rules that make a page show what it grants, read from the loaded tables: the
// daily gifts hold whole (kind, count, offer) triples of kinds the page knows, and the
// count a gift shows is what its referenced offer hands out; a battle reward's package
// slot carries an icon number of the reward page's table, and the icons of a group
// tell its records apart (the roll finds a slot's drop by its icon); a description a
// page shows is not the name it stands under; every sprite name the daily gifts, the
// reward options, the run perks and the components build from the tables is in the UI
// atlas under `resources`.
void CheckPageContents(const std::filesystem::path& resources, std::vector<std::string>& problems);

} // namespace content_check
