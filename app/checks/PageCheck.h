#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/checks/PageViews.h"

namespace app {

// The live page check of --check-pages: while the run goes on, every page and popup
// that opens, and every view a page turns to (a lobby tab, a panel over it), is
// checked as it stands on the screen, 0.6 s after it opened (its opening tweens done)
// and every second while it stays open, each time once its boxes rest (or half a
// second later, when something on it keeps moving), with the rules of the layout
// check (engine/ui/LayoutCheck.h) on the texts as the game filled them, the copies the
// code made where it placed them, and the pictures it named. Texts are measured with
// the window's font, as a player sees them. A fault names the page, the widget path
// and the rule, and is logged once.
class PageCheck {
public:
    // Called with the page's name, and its view after a slash ("UILobby/Mall"), and the
    // language ("EN") the first time the check looks at it, as it stands (--page-shots
    // renders it then).
    using OnFirstLook = std::function<void(const std::string& page, const std::string& language)>;

    explicit PageCheck(OnFirstLook firstLook = {});
    ~PageCheck();
    PageCheck(const PageCheck&) = delete;
    PageCheck& operator=(const PageCheck&) = delete;

    // Once a frame, after the frame.
    void Step();
    // The pages seen and the faults, one line each and a closing count; false when
    // there was a fault.
    bool Report(const std::function<void(const std::string&)>& print) const;

    const std::set<std::string>& PagesSeen() const { return seen_; }
    const std::vector<std::string>& Faults() const { return faults_; }

private:
    struct Showing {
        bool open = false;
        int frames = 0;
        int nextLook = 0;
        std::size_t placement = 0;
        // The page's view when it was last looked at (PageViews).
        std::string view;
    };
    struct Measurer;

    std::map<std::string, Showing> showing_;
    std::set<std::string> seen_;
    std::set<std::string> faultKeys_;
    std::vector<std::string> faults_;
    PageViews views_;
    std::set<std::string> englishTexts_;
    std::unique_ptr<Measurer> measurer_;
    OnFirstLook firstLook_;
};

} // namespace app
