#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// What a person sees wrong on a laid-out page, one line per fault, naming the page, the
// widget paths (from the page's root) and the overlap in screen pixels:
//  - a text whose laid-out lines are wider than its box, or taller (cut off, or
//    running past the bottom);
//  - two visible texts that meet, or a text and a visible image that meet, unless the
//    image holds the text (it is an ancestor of it) or its template object says
//    "background": true (it lies behind the page's other widgets on purpose), or the
//    two lie in different states of one place: template objects saying
//    "state": "win", "state": "lost" under one parent are the states of that place,
//    of which the page's code shows one at a time; or one of the two lies in an
//    item template (an object saying "itemTemplate": true, or under one) that the
//    other does not: the page's code hides the template and shows copies of it
//    where it places them (a list's row, a unit's floating mark), so the template
//    is laid out against its own parts only;
//  - a visible text or image outside the screen, unless it lies in an item template;
//  - a text whose lines break before closing punctuation ("！", "，") or after opening
//    punctuation ("（", "“"), or that shows a number with the binary noise of a float
//    ("0.800000011920929": more than four decimals);
//  - with `pictures` set (a page as the game filled it), a visible image without a
//    sprite drawn in opaque plain white: a picture was named that does not resolve (the
//    template's plain panels carry a colour of their own; a plain white shape on
//    purpose says "plain": true);
//  - on an English page, a text with CJK glyphs (unless its object says
//    "anyLanguage": true, as the language list's native names do); on a Chinese page, a
//    text that is the English column of a language id (`englishTexts`).
// Widgets under an object saying "floating": true (marks and bars the page's code keeps
// over units of the battlefield, a label that rises over the page for a moment) stand
// where the code moves them: they are not laid out against other widgets or the
// screen, only their texts and pictures are checked.
// Widgets clipped away by a mask, hidden objects, disabled graphics, transparent
// colours and empty texts do not show and are left out.
struct LayoutCheckInput {
    engine::GameObject* page = nullptr;
    const nlohmann::json* layout = nullptr;  // the page's template document
    std::string pageKey;                      // "UIDeploy"
    std::string pageName;                     // "UIDeploy EN 1080x1920"
    bool english = true;
    const std::set<std::string>* englishTexts = nullptr;  // for Chinese pages
    float screenWidth = 0.f, screenHeight = 0.f;
    bool pictures = false;
};
struct LayoutFault {
    std::string key;   // "UIDeploy: text A and text B overlap": the page, the widgets, the kind
    std::string line;  // with the language, the screen, the text and the pixels
};
std::vector<LayoutFault> CheckLayout(const LayoutCheckInput& input);

// The object paths under the template's root whose object says `field`: true.
std::set<std::string> MarkedPaths(const nlohmann::json& layout, const std::string& field);
// The object paths under the template's root whose object names its "state".
std::map<std::string, std::string> StatePaths(const nlohmann::json& layout);

// True when the UTF-8 text holds a CJK ideograph, kana or full-width form.
bool HoldsCjk(const std::string& utf8);

} // namespace engine
