/*
 * Names the view a page shows by testing which of its template's state objects are active in the
 * scene. Read parses a template when its path is first asked for and keeps the document with its
 * outermost state paths; Layout and Of both draw on that store. A page that answers ViewName
 * itself needs no template.
 */
#include "app/checks/PageViews.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutCheck.h"
#include "uikit/page/WQUIPage.h"

namespace app {

PageViews::Template& PageViews::Read(const std::string& templatePath) {
    auto it = templates_.find(templatePath);
    if (it != templates_.end()) return it->second;
    // "UIPrefab/UILobby" or, once the page was built, "UIPrefab/UILobby.prefab".
    const bool named = templatePath.size() > 7 && templatePath.ends_with(".prefab");
    std::ifstream in(engine::Resources::Root() / (templatePath + (named ? ".json" : ".prefab.json")));
    // Parsing does not throw: malformed text gives a discarded value and an unopened file a null
    // one. Either way an empty Template is stored, so that path is not tried again.
    nlohmann::json doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    Template made;
    if (!doc.is_discarded() && doc.is_object()) {
        const std::map<std::string, std::string> states = engine::StatePaths(doc);
        for (const auto& [path, state] : states) {
            // A state inside another state's object is a part of that view.
            bool inner = false;
            // With states at "A" and "A/B/C", the second path is cut to "A", which is a state, so
            // it is dropped.
            for (std::size_t cut = path.find('/'); cut != std::string::npos && !inner; cut = path.find('/', cut + 1))
                inner = states.count(path.substr(0, cut)) > 0;
            if (!inner) made.states.emplace_back(path, state);
        }
        made.doc = std::move(doc);
    }
    return templates_.emplace(templatePath, std::move(made)).first->second;
}

const nlohmann::json* PageViews::Layout(const std::string& templatePath) {
    const Template& t = Read(templatePath);
    return t.doc.is_object() ? &t.doc : nullptr;
}

std::string PageViews::Of(const KV::WQUIPage& page) {
    std::string own = page.ViewName();
    if (!own.empty()) return own;
    engine::Transform* root = page.transform();
    if (!root) return {};
    // The set sorts the names and merges duplicates: two shown objects in state "won" give one
    // "won".
    std::set<std::string> shown;
    for (const auto& [path, state] : Read(page.uiPath).states)
        if (const engine::Transform* at = root->Find(path); at && at->gameObject().activeInHierarchy())
            shown.insert(state);
    std::string view;
    for (const std::string& state : shown) view += (view.empty() ? "" : "+") + state;
    return view;
}

} // namespace app
