#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/define/Define.h"
#include "core/hub/ASingleton.h"
#include "core/hub/qo_Timer.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KV {

// The game's music and sound effects. One music track at a time on one music source,
// faded when it starts, stops or changes and when its volume changes; effects on a
// small pool of sources that go back to the pool after a one-shot ends. Effect clips
// load when the service is registered; music loads on demand by name. The two volumes
// persist under "BGM_VOL" and "AE_VOL".
class AudioSystem : public TSingleton<AudioSystem> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Source = engine::AudioSource;

    static inline const std::string MusicExtend = ".ogg";
    static inline const std::string AudioEffectExtend = ".Mp3";
    static inline const std::string EffectFolder = "Audio/AudioEffect";
    static constexpr int IdleSourceCount = 6;
    static constexpr float FadeTime = 0.8f;

    // Where the volumes are kept (the float key/value table of the store, wired by the
    // app). Without one the volumes start at 1 and are not kept.
    struct VolumeStore {
        std::function<float(const std::string& key, float fallback)> read;
        std::function<void(const std::string& key, float value)> write;
    };
    // Where clips come from: the resource manager unless set otherwise. `loadAsync`
    // calls back (on a later frame) with the clip, or with none when it cannot be loaded.
    struct ClipStore {
        std::function<std::vector<Clip>(const std::string& folder)> loadAll;
        std::function<void(const std::string& path, std::function<void(Clip)> done)> loadAsync;
        std::function<void(const std::string& path)> release;
    };
    static void SetVolumeStore(VolumeStore store);
    static void SetClipStore(ClipStore store);
    // Back to no volume store and the resource manager.
    static void ResetStores();

    AudioSystem();
    ~AudioSystem() override;

    void OnInit() override;
    void OnDispose() override;

    void Init(const std::string& path);
    void Init(const std::vector<Clip>& audioClipList, engine::GameObject* _audioPref = nullptr);

    void PlayAudio(const std::string& audioName, bool loop = false, float delayTime = 0.f,
                   AudioType _type = AudioType::AE);
    Source* PlayAudioFunc(const Clip& clip, bool loop = false, float playPoint = 0.f, AudioType _type = AudioType::AE,
                          Source* audioer = nullptr);
    void StopMusic(float time = 1.f);
    void TurnBGVol(float _vol, float p_time = 1.f, std::function<void()> endAction = {});
    void TurnAEvol(float _vol, float p_time = 1.f, std::function<void()> endAction = {});
    void LoadMusic(const std::string& name);
    void LoadMusicPlay(const std::string& name);
    bool UnLoadMusic(const std::string& name);
    void ExecuteToUnload();
    Source* GetASource();
    void RecycleAESource(Source* audioer);
    void RecycleAllAESources();
    void Release();

    float MusicVol() const { return bgm_vol; }
    float AEVol() const { return ae_vol; }
    Source* BGMaudioer() const { return BGMaudioer_.get(); }
    // The name of the music source's clip, or empty.
    std::string CurMusicName() const;

    // State for tests and diagnostics.
    engine::GameObject* AudioPoint() const { return audioPref.get(); }
    std::size_t IdleSourceCountNow() const { return sourcePool.size(); }
    std::size_t LentSourceCount() const { return sourceList.size(); }
    bool IsMusicLoaded(const std::string& name) const { return musics.count(name) > 0; }
    bool IsMusicLoading(const std::string& name) const;
    bool HasEffectClip(const std::string& name) const { return AEclipPool.count(name) > 0; }
    const std::string& PlanToPlayName() const { return PlanToPlay; }
    bool IsFadingOut() const { return fadeHandle && fadeHandle->Active(); }
    bool IsFadingIn() const { return playInHandle && playInHandle->Active(); }

private:
    static std::string MusicPath(const std::string& name) { return "Audio/" + name + MusicExtend; }
    void OnMusicLoaded(const std::string& name, Clip clip);
    void FadeOutThenPlayPlan(float time, std::optional<float> restoreVolume);
    void RemoveFromUnload(const std::string& name);
    bool IsLent(const Source* s) const;
    void StoreVolume(const std::string& key, float value);
    float ReadVolume(const std::string& key);

    engine::Ref<engine::GameObject> audioPref;
    std::map<std::string, Clip> AEclipPool;
    std::vector<engine::Ref<Source>> sourcePool;
    std::vector<engine::Ref<Source>> sourceList;
    engine::Ref<Source> BGMaudioer_;
    float bgm_vol = 1.f;
    float ae_vol = 1.f;
    std::map<std::string, Clip> musics;
    std::vector<std::string> loadingMusics;
    mutable std::mutex loadingCallBackLockObj;
    std::string loadToPlay;
    std::vector<std::string> toUnloads;
    std::vector<std::string> toUnloads2;
    std::optional<qo_Timer::Handle> playInHandle;
    std::string PlanToPlay;
    bool PlanToPlayLoop = false;
    AudioType PlanToPlayType = AudioType::Music;
    std::optional<qo_Timer::Handle> fadeHandle;
    // Watched by load callbacks that may outlive the service.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace KV
