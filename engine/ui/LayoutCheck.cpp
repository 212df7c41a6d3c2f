/*
 * Finds faults a viewer would see on a page and returns each as a stable key with a detailed line.
 * CheckLayout first collects the marked paths of the template JSON, then walks the live objects,
 * checks each shown text or image by itself and keeps its box, and last compares the kept boxes in
 * pairs. Template and live objects are matched by their slash-joined names alone, so EachObject
 * and PathOf must build paths the same way. Boxes are in screen pixels with y downwards, and the
 * limits below are in the same pixels.
 */
#include "engine/ui/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Screen pixels a fault must exceed: anti-aliased edges and rounding touch.
constexpr float Slack = 1.5f;

// Corner (x0, y0) is the top left and (x1, y1) the bottom right. A box of zero width or height
// counts as empty, so two boxes that merely touch have an empty common part.
struct Box {
    float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
    bool empty() const { return w() <= 0.f || h() <= 0.f; }
};

// Boxes that lie apart give a box of zero size, not a negative one. Without this, boxes 10 px
// apart on both axes would have a common area of -10 x -10 = 100 in the overlap sums of
// CheckLayout.
Box Meet(const Box& a, const Box& b) {
    Box m{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    if (m.x1 < m.x0) m.x1 = m.x0;
    if (m.y1 < m.y0) m.y1 = m.y0;
    return m;
}

// The rectangle on the screen, y downwards from the top, whatever the canvas's axes.
Box ScreenBox(const engine::RectTransform& rt, float screenHeight) {
    // Takes the upright box around all the corners, so a rotated element gets a box larger than
    // itself. The flip swaps top and bottom: on a screen 1920 high, corners at heights 100 and 300
    // give y0 = 1620 and y1 = 1820.
    auto c = rt.GetScreenCorners();
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const auto& p : c) {
        b.x0 = std::min(b.x0, p.x);
        b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.y1 = std::max(b.y1, p.y);
    }
    // Screen points count y upwards from the bottom.
    return Box{b.x0, screenHeight - b.y1, b.x1, screenHeight - b.y0};
}

// Climbs from the object and puts each parent's name in front, stopping below the page, since the
// template's paths leave out the root too. The page itself would give an empty path, so its own
// name is returned instead.
std::string PathOf(const engine::GameObject& go, const engine::GameObject& page) {
    std::string path;
    for (const engine::Transform* t = &go.transform(); t && &t->gameObject() != &page; t = t->parent())
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    return path.empty() ? go.name() : path;
}

// The search starts at the parent of `b`, so an object is not its own ancestor.
bool IsAncestor(const engine::GameObject& a, const engine::GameObject& b) {
    for (const engine::Transform* t = b.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &a) return true;
    return false;
}

// The two objects under the deepest common ancestor of `a` and `b` on their ways down
// (either may be the ancestor itself when one holds the other).
std::pair<const engine::GameObject*, const engine::GameObject*> Branches(const engine::GameObject& a,
                                                                         const engine::GameObject& b) {
    // Lists `a` and its parents from the bottom up, then climbs from `b` to the first object on
    // that list. The entry before the match is the branch towards `a`, and `prevB` is the one
    // towards `b`. For page/x/a and page/y/b the result is x and y; if `a` holds `b`, it is `a`
    // and its child on the way to `b`.
    std::vector<const engine::GameObject*> up;
    for (const engine::Transform* t = &a.transform(); t; t = t->parent()) up.push_back(&t->gameObject());
    const engine::GameObject* prevB = &b;
    for (const engine::Transform* t = &b.transform(); t; t = t->parent()) {
        auto it = std::find(up.begin(), up.end(), &t->gameObject());
        if (it != up.end()) return {it == up.begin() ? *it : *(it - 1), prevB};
        prevB = &t->gameObject();
    }
    return {&a, &b};
}

// A shown text or image, kept by the walk for the comparison in pairs. `go` does not own the
// object, so the page's tree must stay as it is until CheckLayout returns.
struct Widget {
    engine::GameObject* go = nullptr;
    std::string path;
    Box box;          // the ink of a text, the rectangle of an image, clipped by masks
    bool text = false;
    bool background = false;
    // The states of the places it lies in: the path of the object holding each place
    // (the parent of the object that names the state) and the state's name.
    std::map<std::string, std::string> states;
    // The item template it belongs to (the path of the nearest object saying
    // "itemTemplate": true, itself or above), empty outside one.
    std::string itemTemplate;
};

// Two widgets lie in different states of one place: the page shows only one at a time.
bool OtherStates(const Widget& a, const Widget& b) {
    // A place known to just one of the two decides nothing. With "result" as the place, "win"
    // against "lost" gives true, while "win" against a widget outside that place gives false.
    for (const auto& [place, state] : a.states)
        if (auto it = b.states.find(place); it != b.states.end() && it->second != state) return true;
    return false;
}

bool Shows(const engine::Graphic& g) {
    return g.isActiveAndEnabled() && g.color().a * engine::CanvasGroup::GroupAlpha(g.gameObject()) > 0.05f;
}

// The clip of the masks above (and on) the object; null when nothing clips.
bool ClipOf(const engine::GameObject& go, float screenHeight, Box& clip) {
    bool any = false;
    for (const engine::Transform* t = &go.transform(); t; t = t->parent()) {
        const engine::GameObject& at = t->gameObject();
        const bool masks = (at.GetComponent<engine::Mask>() && at.GetComponent<engine::Mask>()->isActiveAndEnabled()) ||
                           (at.GetComponent<engine::RectMask2D>() &&
                            at.GetComponent<engine::RectMask2D>()->isActiveAndEnabled());
        const auto* rt = dynamic_cast<const engine::RectTransform*>(t);
        if (!masks || !rt || &at == &go) continue;
        Box b = ScreenBox(*rt, screenHeight);
        // The first mask sets the clip and each further one narrows it, so nested masks leave
        // their common area. Until then `clip` is untouched, and the caller must look at the
        // result before using it.
        clip = any ? Meet(clip, b) : b;
        any = true;
    }
    return any;
}

// Turns UTF-8 into code points; the lead byte gives the length and its low bits. The bytes C3 A9
// have length 2: C3 leaves 3, and 3 << 6 | 29 (hex) is E9. A byte that fits no lead pattern
// becomes a code point of its own, so the loop moves on for malformed text, and a sequence cut off
// at the end stops there.
std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Covers ASCII marks as well as ideographic and full-width ones. Straight quotes are in neither
// this list nor that of Opening, as the same mark opens and closes.
bool Closing(char32_t cp) {
    static constexpr std::u32string_view closing = U"!%),.:;?]}\u00BB\u2019\u201D\u2026\u3001\u3002\u3009\u300B"
                                                   U"\u300D\u300F\u3011\u3015\uFF01\uFF09\uFF0C\uFF0E\uFF1A"
                                                   U"\uFF1B\uFF1F\uFF3D\uFF5D";
    return closing.find(cp) != std::u32string_view::npos;
}

bool Opening(char32_t cp) {
    static constexpr std::u32string_view opening =
        U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B";
    return opening.find(cp) != std::u32string_view::npos;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// A decimal number with more than four digits after the point: a float written whole.
bool RawFloatNumber(const std::string& text, std::string& number) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The point needs a digit before it, so ".12345" is passed over and the search goes on to
        // the next point.
        if (text[i] != '.' || i == 0 || !Digit(text[i - 1])) continue;
        std::size_t end = i + 1;
        while (end < text.size() && Digit(text[end])) ++end;
        // In "0.800000011920929" the point is at 1 and `end` at 17, which makes 15 decimals.
        // "0.1250" has four and passes.
        if (end - i - 1 > 4) {
            std::size_t start = i;
            while (start > 0 && Digit(text[start - 1])) --start;
            // Takes in the digits before the point but no sign: "-0.123456" is reported as
            // "0.123456".
            number = text.substr(start, end - start);
            return true;
        }
    }
    return false;
}

// A line may consist of several runs. They are joined so that its first and last characters are
// those of the whole line, not of one run.
std::string LineText(const TextLine& line) {
    std::string text;
    for (const auto& piece : line.pieces) text += piece.run.text;
    return text;
}

} // namespace

// The first range also takes in ideographic punctuation, so a lone U+3002 is enough for true.
// Curly quotes such as U+201C lie outside the ranges and do not count.
bool HoldsCjk(const std::string& utf8) {
    for (char32_t cp : Decode(utf8))
        if ((cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF)) return true;
    return false;
}

namespace {

// Every object under the template's root with its path ("a/b/c").
void EachObject(const nlohmann::json& layout,
                const std::function<void(const nlohmann::json&, const std::string&)>& visit) {
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                                const std::string& path) {
        // The root has an empty path and is not visited, so paths start with the names of its
        // children.
        if (!path.empty()) visit(node, path);
        if (!node.contains("children")) return;
        for (const auto& child : node["children"]) {
            const std::string name = child.value("name", "");
            walk(child, path.empty() ? name : path + "/" + name);
        }
    };
    walk(layout, "");
}

} // namespace

// Siblings of the same name share one path, so a mark on one of them holds for all. The field must
// be a boolean where it is present: the JSON library throws on another type.
std::set<std::string> MarkedPaths(const nlohmann::json& layout, const std::string& field) {
    std::set<std::string> out;
    EachObject(layout, [&](const nlohmann::json& node, const std::string& path) {
        if (node.value(field, false)) out.insert(path);
    });
    return out;
}

std::map<std::string, std::string> StatePaths(const nlohmann::json& layout) {
    std::map<std::string, std::string> out;
    EachObject(layout, [&](const nlohmann::json& node, const std::string& path) {
        if (node.contains("state") && node["state"].is_string()) out[path] = node["state"].get<std::string>();
    });
    return out;
}

// `in.page` must be set, as it is dereferenced without a test. Without a layout the sets below are
// empty and each widget is judged as unmarked. Faults of single widgets come first in the result,
// overlaps after them.
std::vector<LayoutFault> CheckLayout(const LayoutCheckInput& in) {
    std::vector<LayoutFault> faults;
    const std::set<std::string> backgrounds = in.layout ? MarkedPaths(*in.layout, "background") : std::set<std::string>{};
    const std::set<std::string> anyLanguages = in.layout ? MarkedPaths(*in.layout, "anyLanguage") : std::set<std::string>{};
    const std::map<std::string, std::string> states = in.layout ? StatePaths(*in.layout) : std::map<std::string, std::string>{};
    const std::set<std::string> itemTemplates =
        in.layout ? MarkedPaths(*in.layout, "itemTemplate") : std::set<std::string>{};
    const std::set<std::string> plains = in.layout ? MarkedPaths(*in.layout, "plain") : std::set<std::string>{};
    const std::set<std::string> floaters =
        in.layout ? MarkedPaths(*in.layout, "floating") : std::set<std::string>{};
    // Tests the path and then each parent's by cutting at the last slash: "a/b/c", "a/b", "a". So
    // this mark covers everything below the object, whereas "background", "plain" and
    // "anyLanguage" are looked up for the exact path.
    auto floating = [&](std::string path) {
        for (;;) {
            if (floaters.count(path)) return true;
            const auto cut = path.rfind('/');
            if (cut == std::string::npos) return false;
            path.resize(cut);
        }
    };
    // Climbs from the inside out, so with nested templates the innermost one wins, and its parts
    // are not compared with those of the outer one.
    auto itemTemplateOf = [&](std::string path) {
        for (;;) {
            if (itemTemplates.count(path)) return path;
            const auto cut = path.rfind('/');
            if (cut == std::string::npos) return std::string();
            path.resize(cut);
        }
    };
    // For "result/win/title", where "result/win" has the state "win", this gives {"result":
    // "win"}. A state object directly under the page's root has the empty string as its place. The
    // climb goes to the top, so states within states are all recorded.
    auto statesOf = [&](std::string path) {
        std::map<std::string, std::string> out;
        for (;;) {
            const auto cut = path.rfind('/');
            const std::string place = cut == std::string::npos ? std::string() : path.substr(0, cut);
            if (auto it = states.find(path); it != states.end()) out[place] = it->second;
            if (cut == std::string::npos) return out;
            path = place;
        }
    };
    const float H = in.screenHeight;
    // The key names the page, the widgets and the kind of fault alone, so that a fault
    // reads the same across languages, screens and fonts.
    auto fault = [&](std::string key, std::string what) {
        faults.push_back({in.pageKey + ": " + std::move(key), in.pageName + ": " + std::move(what)});
    };

    std::vector<Widget> widgets;
    std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
        engine::GameObject& go = t.gameObject();
        // Returning here leaves out the whole subtree of an inactive object.
        if (!go.activeInHierarchy()) return;
        auto* rt = dynamic_cast<engine::RectTransform*>(&t);
        if (rt) {
            Widget w;
            w.go = &go;
            w.path = PathOf(go, *in.page);
            Box rect = ScreenBox(*rt, H);
            // Screen pixels per layout unit: a rectangle 200 units wide and shown at 400 px gives
            // 2, so a text block 150 wide measures 300 px. A rectangle without width falls back to
            // 1 to avoid a division by zero.
            const float scale = rt->rect().width > 0.f ? rect.w() / rt->rect().width : 1.f;
            bool shown = false;
            if (auto* text = go.GetComponent<engine::Text>(); text && Shows(*text) &&
                                                               !engine::StripRichText(text->text()).empty()) {
                const engine::TextBlock& block = text->Layout();
                const std::size_t visible = text->VisibleLineCount();
                float inkH = 0.f;
                for (std::size_t i = 0; i < visible && i < block.lines.size(); ++i)
                    inkH += block.lines[i].height * (i + 1 < visible ? text->lineSpacing() : 1.f);
                const float inkW = block.width * scale;
                inkH *= scale;
                const float ax = engine::AlignmentOnAxis(text->alignment(), 0);
                const float ay = engine::AlignmentOnAxis(text->alignment(), 1);
                // The alignment shares out the spare room: 0 puts the ink at the left edge, 0.5 in
                // the middle, 1 at the right. Spare room can be negative: ink of 140 px centred in
                // a box of 100 starts 20 px left of it.
                const float x0 = rect.x0 + (rect.w() - inkW) * ax;
                const float y0 = rect.y0 + (rect.h() - inkH) * ay;
                w.box = Box{x0, y0, x0 + inkW, y0 + inkH};
                w.text = true;
                shown = true;
                const std::string shownText = engine::StripRichText(text->text());
                if (inkW > rect.w() + Slack)
                    fault(fmt::format("text {} is wider than its box", w.path),
                          fmt::format("text {} \"{}\" is {:.0f} px wider than its box ({:.0f} > {:.0f})", w.path,
                                      shownText, inkW - rect.w(), inkW, rect.w()));
                const float lineH = block.lines.empty() ? 0.f : block.lines.front().height * scale;
                // A text with hidden lines is reported as cut off and not also as too tall. The
                // height test allows a quarter of a line, so lines of 40 px may run over by 10.
                if (visible < block.lines.size())
                    fault(fmt::format("text {} is cut off", w.path),
                          fmt::format("text {} \"{}\" is cut off: {} of {} lines show", w.path, shownText, visible,
                                      block.lines.size()));
                else if (inkH > rect.h() + std::max(Slack, 0.25f * lineH))
                    fault(fmt::format("text {} runs past the bottom of its box", w.path),
                          fmt::format("text {} \"{}\" runs {:.0f} px past the bottom of its box", w.path, shownText,
                                      inkH - rect.h()));
                for (std::size_t i = 0; i < visible && i < block.lines.size(); ++i) {
                    const std::u32string line = Decode(LineText(block.lines[i]));
                    // The first line's start and the last line's end are no line breaks, so
                    // punctuation is fine there. One report per text is enough, hence the break
                    // below.
                    const bool badStart = i > 0 && !line.empty() && Closing(line.front());
                    const bool badEnd = i + 1 < block.lines.size() && !line.empty() && Opening(line.back());
                    if (badStart || badEnd) {
                        fault(fmt::format("text {} breaks a line at punctuation", w.path),
                              fmt::format("text {} \"{}\": line {} {} with punctuation", w.path, shownText, i + 1,
                                          badStart ? "starts" : "ends"));
                        break;
                    }
                }
                if (std::string number; RawFloatNumber(shownText, number))
                    fault(fmt::format("text {} shows an unformatted number", w.path),
                          fmt::format("text {} \"{}\" shows the number {} unformatted", w.path, shownText, number));
                const bool anyLanguage = anyLanguages.count(w.path) > 0;
                if (in.english && !anyLanguage && HoldsCjk(shownText))
                    fault(fmt::format("text {} holds Chinese glyphs on an English page", w.path),
                          fmt::format("text {} \"{}\" holds Chinese glyphs on an English page", w.path, shownText));
                // The whole shown text must equal an entry; an English word within a longer text
                // does not match.
                if (!in.english && in.englishTexts && in.englishTexts->count(shownText))
                    fault(fmt::format("text {} is an English text on a Chinese page", w.path),
                          fmt::format("text {} \"{}\" is an English text on a Chinese page", w.path, shownText));
            } else if (auto* image = go.GetComponent<engine::Image>(); image && Shows(*image)) {
                w.box = rect;
                shown = true;
                const Vector4& c = image->color();
                if (in.pictures && !image->sprite() && c.r > 0.98f && c.g > 0.98f && c.b > 0.98f && c.a > 0.95f &&
                    !backgrounds.count(w.path) && !plains.count(w.path))
                    fault(fmt::format("image {} shows no picture", w.path),
                          fmt::format("image {} is drawn as a white square: its picture does not resolve", w.path));
            } else if (auto* raw = go.GetComponent<engine::RawImage>(); raw && Shows(*raw)) {
                w.box = rect;
                shown = true;
            }
            if (shown) {
                Box clip;
                // The clip comes after the checks of the text's fit, which therefore use the full
                // size even for a text partly scrolled out of a mask. A widget clipped to nothing
                // is dropped below.
                if (ClipOf(go, H, clip)) w.box = Meet(w.box, clip);
                w.background = backgrounds.count(w.path) > 0;
                w.states = statesOf(w.path);
                w.itemTemplate = itemTemplateOf(w.path);
                if (!w.box.empty() && !floating(w.path)) {
                    const Box screen{0.f, 0.f, in.screenWidth, in.screenHeight};
                    const Box on = Meet(w.box, screen);
                    // The largest overrun over the four edges, negative when the box lies well
                    // inside. A box ending at x = 1100 on a screen 1080 wide gives 20.
                    const float off = std::max({screen.x0 - w.box.x0, w.box.x1 - screen.x1, screen.y0 - w.box.y0,
                                                w.box.y1 - screen.y1});
                    if (!w.background && w.itemTemplate.empty() && off > Slack)
                        fault(fmt::format("{} {} lies outside the screen", w.text ? "text" : "image", w.path),
                              fmt::format("{} {} lies {:.0f} px outside the screen{}", w.text ? "text" : "image",
                                          w.path, off, on.empty() ? " (all of it)" : ""));
                    // Must stay last in this block, since the move empties the widget whose path
                    // and box are read above.
                    widgets.push_back(std::move(w));
                }
            }
        }
        // Children are visited even when the object itself shows nothing or has no RectTransform.
        for (int i = 0; i < t.childCount(); ++i) walk(*t.GetChild(i));
    };
    walk(in.page->transform());

    for (std::size_t i = 0; i < widgets.size(); ++i) {
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            const Widget& a = widgets[i];
            const Widget& b = widgets[j];
            // Two images may cover each other freely; at least one of the pair must be a text.
            if (!a.text && !b.text) continue;
            // Parts of two states of the page (its code shows one of them at a time).
            if (OtherStates(a, b)) continue;
            // An item template's copies stand where the code places them, not where the
            // template stands: only its own parts are laid out together.
            if (a.itemTemplate != b.itemTemplate) continue;
            if (IsAncestor(*a.go, *b.go) || IsAncestor(*b.go, *a.go)) {
                // A text inside an image stands on it; a text inside a text is a fault.
                if (!(a.text && b.text)) continue;
            }
            // Siblings over one rectangle are the states of one place (a won and a lost
            // panel, a free and a paid button): a page shows one of them at a time.
            const auto [ba, bb] = Branches(*a.go, *b.go);
            // The branches are compared, not the widgets, because the states are often whole
            // panels with the widgets deep inside. A text within a text skips this test and stays
            // a fault.
            if (ba != bb && !IsAncestor(*a.go, *b.go) && !IsAncestor(*b.go, *a.go)) {
                auto* ra = dynamic_cast<const engine::RectTransform*>(&ba->transform());
                auto* rb = dynamic_cast<const engine::RectTransform*>(&bb->transform());
                if (ra && rb) {
                    const Box x = ScreenBox(*ra, H), y = ScreenBox(*rb, H);
                    const Box both = Meet(x, y);
                    const float overlap = both.w() * both.h();
                    const float either = x.w() * x.h() + y.w() * y.h() - overlap;
                    // Common area over joint area: two 100 x 100 panels shifted by 10 px give 9000
                    // / 11000 = 0.82 and are passed over, while a shift of 20 px gives 8000 /
                    // 12000 = 0.67 and is checked.
                    if (either > 0.f && overlap / either > 0.7f) continue;
                }
            }
            // With one text in the pair this picks the other widget. With two texts the choice has
            // no effect, as the next test then ignores it.
            const Widget& image = a.text ? b : a;
            if (!(a.text && b.text) && image.background) continue;
            const Box m = Meet(a.box, b.box);
            // Both sides must exceed the slack, so a long overlap just 1 px high is no fault.
            if (m.w() > Slack && m.h() > Slack)
                fault(fmt::format("{} {} and {} {} overlap", a.text ? "text" : "image", a.path, b.text ? "text" : "image",
                                  b.path),
                      fmt::format("{} {} and {} {} overlap by {:.0f} x {:.0f} px", a.text ? "text" : "image", a.path,
                                  b.text ? "text" : "image", b.path, m.w(), m.h()));
        }
    }
    return faults;
}

} // namespace engine
