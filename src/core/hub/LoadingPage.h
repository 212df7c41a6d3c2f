#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/hub/ASingleton.h"
#include "core/hub/qo_Timer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace KV {

// The full-screen loading overlay: a caption and a fill bar. The start-up, the flows
// and the loaders drive it through the static operations. While it is up, a refresh
// every 0.5 s of game time restores the caption and empties the bar, so a loader
// that reports progress every frame keeps it filled and anything else shows empty.
class LoadingPage : public TSingleton<LoadingPage> {
public:
    static inline const std::string PrefabName = "UIPrefab/Loading_Progress";
    static inline const std::string TextPath = "progress/progress_text/Text";
    static inline const std::string FillPath = "progress/progress_fill";
    static constexpr float RefreshInterval = 0.5f;

    LoadingPage();
    ~LoadingPage() override;

    // Shows the overlay with a full bar; with a text, shows it as the caption (kept
    // for the refreshes), without one hides the caption.
    static void InitShow(std::optional<std::string> text = std::nullopt);
    // Fill amount, clamped to 0..1.
    static void SetProgress(float progress);
    // Replaces the caption's text until the next refresh; without a text hides it.
    static void SetText(std::optional<std::string> text);
    static void Close();

    // State for tests and diagnostics.
    bool IsShown() const;
    bool IsCaptionShown() const;
    float Fill() const;
    std::string Caption() const;
    const std::string& CurShowText() const { return curShowText; }
    bool IsRefreshing() const { return timer.Active(); }
    engine::GameObject* Overlay() const { return LoadingPageGameObject.get(); }

    void OnDispose() override;

private:
    void Show(std::optional<std::string> text);
    void Refresh();
    void SetFill(float amount);
    void ShowCaption(bool shown);

    engine::Ref<engine::GameObject> LoadingPageGameObject;
    engine::Ref<engine::Text> LoadingPageText;
    engine::Ref<engine::Image> LoadingPageFill;
    std::string curShowText;
    qo_Timer::Handle timer;
    // Without the template the overlay keeps its state here only.
    bool shown_ = false;
    bool captionShown_ = false;
    float fill_ = 0.f;
    // The frame of the last reported progress: a loader that reports every frame
    // keeps its bar through the refresh instead of flashing empty for a frame.
    std::optional<std::uint64_t> progressFrame_;
    std::string caption_;
};

} // namespace KV
