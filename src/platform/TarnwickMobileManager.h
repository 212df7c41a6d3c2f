#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

#include "core/collections/MulticastDelegate.h"
#include "engine/scene/Component.h"

namespace KV {

class TarnwickMobileAndroid;

// The device SDK's event hub: a component on the persistent scene object
// "TarnwickMobile" that the device calls back by entry-point name with one text
// argument. Each known entry point writes its fixed line to the wrapper's log and
// raises one event; an entry point that is not in the table is logged and ignored.
// The event lists may be changed from any thread; messages arrive on the main thread.
class TarnwickMobileManager final : public engine::Component {
public:
    using TextEvent = MulticastDelegate<const std::string&>;
    using TextPairEvent = MulticastDelegate<const std::string&, const std::string&>;
    // The availability table; empty when the device's text was not a JSON object.
    using TableEvent = MulticastDelegate<const std::optional<nlohmann::json>&>;
    using RewardEvent = MulticastDelegate<const std::string&, const std::string&, float>;

    static constexpr const char* ObjectName = "TarnwickMobile";

    TarnwickMobileManager();
    ~TarnwickMobileManager() override;

    // The hub, or null before the wrapper made it.
    static TarnwickMobileManager* Instance();
    // Makes the persistent object with its hub unless one exists; `wrapper` hears
    // of pause and resume.
    static TarnwickMobileManager& InitManager(TarnwickMobileAndroid* wrapper);
    // The wrapper is going away.
    void Detach(const TarnwickMobileAndroid* wrapper);

    // A call from the device: the entry point's name and its text (empty for the
    // entry points without an argument). False when the name is unknown.
    bool SendMessage(const std::string& entryPoint, const std::string& text = {});

    TextEvent MOnRewardedVideoLoadedEvent;
    TextPairEvent MOnRewardedVideoFailedEvent;
    TextEvent MOnRewardedVideoClosedEvent;
    TextEvent MOnRewardedVideoShownEvent;
    TextEvent MOnRewardedVideoClickedEvent;
    RewardEvent MOnRewardedVideoReceivedRewardEvent;
    TableEvent MhasRewardedVideoEvent;
    TextEvent MloginUseAccountAEvent;
    TextEvent MloginUseAccountCEvent;
    TextEvent MloginDidCompleteEvent;
    // The banner, interstitial, sharing, web view, feedback, game-service and data
    // entry points, which nothing in the game listens to: the entry point and its text.
    TextPairEvent MOtherNoticeEvent;

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPause(bool paused);

    TarnwickMobileAndroid* wrapper_ = nullptr;
    int pauseHook_ = 0;
};

} // namespace KV
