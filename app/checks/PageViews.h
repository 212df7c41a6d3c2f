#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace KV {
class WQUIPage;
}

namespace app {

// Which view of a page shows, as a person tells the views apart: the page's own answer
// (WQUIPage::ViewName: a lobby tab, a bag's state), or else the states its template
// names ("state": "won" on the battle's win panel) whose objects show, the outermost
// ones, in name order joined by "+" ("dialogue+hand"); "" for a page of one view.
// Each template document is read once.
class PageViews {
public:
    std::string Of(const KV::WQUIPage& page);
    // The page's template document ("UIPrefab/UIBattle", or with ".prefab" once the page
    // was built); none when it cannot be read.
    const nlohmann::json* Layout(const std::string& templatePath);

private:
    struct Template {
        nlohmann::json doc;
        // The outermost objects that name a state: path under the root, state.
        std::vector<std::pair<std::string, std::string>> states;
    };
    Template& Read(const std::string& templatePath);

    std::map<std::string, Template> templates_;
};

} // namespace app
