/*
 * Plays sound effects on pooled sources and music on one source of its own. Music goes through
 * LoadMusic into a map, then PlayAudio decides whether to start it, leave it waiting while muted,
 * or plan it behind a fade-out. PlayAudioFunc does the actual start, and a timer later returns
 * one-shot effect sources to the pool. Two handles, playInHandle and fadeHandle, record which
 * volume change is running on the music source, and the methods check or cancel them before
 * starting another. Unloading music that is playing is put off until ExecuteToUnload finds it
 * stopped.
 */
#include "core/media/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/SmoothHelper.h"
#include "core/media/ResourceMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace KV {
namespace {

using engine::AudioClip;
using engine::Ref;
using Clip = AudioSystem::Clip;
using Source = AudioSystem::Source;

// Serves both as the volume at which music counts as muted and as the smallest volume change that
// is acted on.
constexpr float Quiet = 0.02f;
// Delays and fade times up to this are treated as zero; StopMusic also compares the current volume
// with it.
constexpr float AtOnce = 0.05f;
// Added to the clip length before a one-shot source is recycled: a clip of 1.5 seconds gives its
// source back after 1.7.
constexpr float OneShotTail = 0.2f;
const std::string BgmKey = "BGM_VOL";
const std::string AeKey = "AE_VOL";

AudioSystem::ClipStore ResourceClipStore() {
    AudioSystem::ClipStore store;
    store.loadAll = [](const std::string& folder) { return ResourceMgr::LoadAll<AudioClip>(folder); };
    store.loadAsync = [](const std::string& path, std::function<void(Clip)> done) {
        ResourceMgr::LoadAsync<AudioClip>(path, std::move(done));
    };
    store.release = [](const std::string& path) { ResourceMgr::Release(path, true); };
    return store;
}

struct Stores {
    AudioSystem::VolumeStore volumes;
    AudioSystem::ClipStore clips = ResourceClipStore();
};

// One set of stores is shared by every AudioSystem, and the clip store starts out backed by
// ResourceMgr.
Stores& TheStores() {
    static Stores s;
    return s;
}

bool IsOn(const std::optional<qo_Timer::Handle>& h) { return h && h->Active(); }

// Also empties the optional, so calling it again does nothing.
void CancelHandle(std::optional<qo_Timer::Handle>& h) {
    if (h) h->Cancel();
    h.reset();
}

template <typename T>
void EraseValue(std::vector<T>& v, const T& x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

} // namespace

void AudioSystem::SetVolumeStore(VolumeStore store) { TheStores().volumes = std::move(store); }
void AudioSystem::SetClipStore(ClipStore store) { TheStores().clips = std::move(store); }
void AudioSystem::ResetStores() { TheStores() = Stores{}; }

AudioSystem::AudioSystem() = default;

// Timers and load callbacks hold a weak reference to alive_ and test its value before they use
// this. The two music fades are cancelled because their end callbacks work on the object directly.
AudioSystem::~AudioSystem() {
    *alive_ = false;
    CancelHandle(playInHandle);
    CancelHandle(fadeHandle);
}

void AudioSystem::OnInit() { Init(EffectFolder); }

void AudioSystem::Init(const std::string& path) {
    std::vector<Clip> clips;
    // Without a loadAll function the list stays empty, and initialisation goes on with no effects.
    if (TheStores().clips.loadAll) clips = TheStores().clips.loadAll(path);
    Init(clips, nullptr);
}

float AudioSystem::ReadVolume(const std::string& key) {
    const auto& store = TheStores().volumes;
    // Without a read function the volume is full, the same default that is passed to the store.
    return store.read ? store.read(key, 1.f) : 1.f;
}

void AudioSystem::StoreVolume(const std::string& key, float value) {
    const auto& store = TheStores().volumes;
    if (store.write) store.write(key, value);
}

void AudioSystem::Init(const std::vector<Clip>& audioClipList, engine::GameObject* _audioPref) {
    if (_audioPref) {
        audioPref = _audioPref;
    } else {
        engine::GameObject* go = engine::GameObject::Create("audio_point");
        engine::Object::DontDestroyOnLoad(go);
        audioPref = go;
    }
    sourceList.clear();
    sourcePool.clear();
    bgm_vol = ReadVolume(BgmKey);
    ae_vol = ReadVolume(AeKey);
    // With no clips the pool stays empty; GetASource then adds sources as they are needed.
    if (audioClipList.empty()) return;
    for (const Clip& clip : audioClipList) {
        if (!clip) continue;
        AEclipPool[clip->name()] = clip;
        // Clips with "BG" in their name still go into the effect pool, but their audio data is not
        // loaded ahead.
        if (clip->name().find("BG") == std::string::npos) engine::LoadAudioData(*clip);
    }
    for (int i = 0; i < IdleSourceCount; ++i) {
        Source* s = audioPref->AddComponent<Source>();
        s->playOnAwake = false;
        // Idle sources stay disabled until GetASource lends them out.
        s->SetEnabled(false);
        sourcePool.emplace_back(s);
    }
}

std::string AudioSystem::CurMusicName() const {
    Source* s = BGMaudioer_.get();
    return s && s->clip() ? s->clip()->name() : std::string();
}

bool AudioSystem::IsMusicLoading(const std::string& name) const {
    return std::find(loadingMusics.begin(), loadingMusics.end(), name) != loadingMusics.end();
}

bool AudioSystem::IsLent(const Source* s) const {
    return std::any_of(sourceList.begin(), sourceList.end(), [s](const Ref<Source>& r) { return r.get() == s; });
}

// Names that are not loaded are ignored without a log line. Music must already be in musics, which
// LoadMusicPlay takes care of.
void AudioSystem::PlayAudio(const std::string& audioName, bool loop, float delayTime, AudioType _type) {
    Clip clip;
    if (_type == AudioType::AE) {
        auto it = AEclipPool.find(audioName);
        if (it == AEclipPool.end()) return;
        clip = it->second;
    } else {
        auto it = musics.find(audioName);
        if (it == musics.end()) return;
        clip = it->second;
        Source* bgm = BGMaudioer_.get();
        // Nothing is playing, so music marked for unloading can be let go now.
        if (!bgm || !bgm->clip() || !bgm->isPlaying()) ExecuteToUnload();
        if (bgm) {
            if (bgm_vol < Quiet) {
                // Silent: the clip waits on the source until the volume is raised.
                bgm->SetClip(clip);
                bgm->SetLoop(loop);
                if (bgm->isPlaying()) bgm->Stop();
                return;
            }
            if (bgm->clip() == clip) {
                if (!bgm->isPlaying()) bgm->Play();
                return;
            }
            if (bgm->isPlaying()) {
                // Only the newest request is kept: if B and then C are asked for while A plays, A
                // fades out once and C follows.
                bool planned = !PlanToPlay.empty();
                PlanToPlay = audioName;
                PlanToPlayLoop = loop;
                PlanToPlayType = _type;
                if (planned) return;  // the fade-out under way plays the newest plan
                // A fade-in still running would write to the same volume as the fade-out.
                CancelHandle(playInHandle);
                // A fade-out begun by StopMusic is already running and will pick up the plan when
                // it ends.
                if (IsOn(fadeHandle)) return;
                // No volume is restored, because PlayAudioFunc starts the planned music at 0 and
                // fades it in.
                FadeOutThenPlayPlan(FadeTime, std::nullopt);
                return;
            }
        }
    }
    if (delayTime <= AtOnce) {
        PlayAudioFunc(clip, loop, 0.f, _type);
        return;
    }
    // The timer may fire after this object is gone, so it checks alive first. The captured clip is
    // played directly, without another look at the maps.
    std::weak_ptr<bool> alive = alive_;
    qo_Timer::In(delayTime, qo_Timer::Callback([this, alive, clip, loop, _type] {
                     if (auto a = alive.lock(); a && *a) PlayAudioFunc(clip, loop, 0.f, _type);
                 }, "AudioSystem.PlayAudioFunc"));
}

void AudioSystem::FadeOutThenPlayPlan(float time, std::optional<float> restoreVolume) {
    Source* bgm = BGMaudioer_.get();
    if (!bgm) return;
    // The callbacks run on later frames and go through the reference, so a source destroyed
    // meanwhile is skipped.
    Ref<Source> ref(bgm);
    auto h = SmoothHelper::SmoothProcess<AudioSystem>(
        this, bgm->volume(), 0.f, time,
        [ref](AudioSystem*, float v) {
            if (Source* s = ref.get()) s->SetVolume(v);
        },
        {},
        [ref, restoreVolume](AudioSystem* self, float) {
            if (Source* s = ref.get()) {
                // Stopping comes first, as ExecuteToUnload keeps a clip that is still playing and
                // PlayAudio would plan another fade-out.
                s->Stop();
                if (restoreVolume) s->SetVolume(*restoreVolume);
            }
            self->fadeHandle.reset();
            self->ExecuteToUnload();
            // The plan is copied and then cleared before PlayAudio, which takes the name by
            // reference and reads a filled PlanToPlay as a fade-out under way.
            std::string plan = self->PlanToPlay;
            bool planLoop = self->PlanToPlayLoop;
            AudioType planType = self->PlanToPlayType;
            self->PlanToPlay.clear();
            if (!plan.empty()) self->PlayAudio(plan, planLoop, 0.f, planType);
        });
    if (h) fadeHandle = *h;
}

Source* AudioSystem::PlayAudioFunc(const Clip& clip, bool loop, float playPoint, AudioType _type, Source* audioer) {
    if (!clip) return nullptr;
    Source* source = nullptr;
    if (_type == AudioType::AE) {
        source = audioer ? audioer : GetASource();
        source->SetVolume(ae_vol);
        // Lists the source as lent, which RecycleAESource and TurnAEvol rely on.
        sourceList.emplace_back(source);
    } else {
        source = BGMaudioer_.get();
        // The music source is taken once and then reused for as long as it exists.
        if (!source) source = audioer ? audioer : GetASource();
        BGMaudioer_ = source;
        source->SetVolume(0.f);
        // An earlier fade would go on writing to the volume that has just been set to 0.
        CancelHandle(playInHandle);
        Ref<Source> ref(source);
        auto h = SmoothHelper::SmoothProcess<AudioSystem>(
            this, 0.f, bgm_vol, FadeTime,
            [ref](AudioSystem*, float v) {
                if (Source* s = ref.get()) s->SetVolume(v);
            },
            {},
            [ref](AudioSystem* self, float v) {
                // The last step can fall just past the target and be skipped: land on it.
                if (Source* s = ref.get()) s->SetVolume(v);
                self->playInHandle.reset();
            });
        if (h) playInHandle = *h;
    }
    if (source->clip() != clip) source->SetClip(clip);
    source->SetLoop(loop);
    float length = engine::AudioClipLength(*clip);
    // A start point past the end is logged and the source's time left alone, yet the clip is still
    // started below.
    if (playPoint > length) {
        engine::log::Error("The play position lies beyond the clip's length");
    } else {
        source->SetTime(playPoint < 0.f ? 0.f : playPoint);
    }
    // Muted music is only placed on the source. TurnBGVol starts it when the volume is raised.
    if (!(_type == AudioType::Music && bgm_vol <= Quiet)) source->Play();
    // The source is recycled once the clip has run out. Music is not added to sourceList here, so
    // RecycleAESource leaves its source alone.
    if (!loop) {
        std::weak_ptr<bool> alive = alive_;
        Ref<Source> ref(source);
        qo_Timer::In(length + OneShotTail, qo_Timer::Callback([this, alive, ref] {
                         if (auto a = alive.lock(); a && *a && ref.get()) RecycleAESource(ref.get());
                     }, "AudioSystem.RecycleAESource"));
    }
    return source;
}

void AudioSystem::StopMusic(float time) {
    Source* bgm = BGMaudioer_.get();
    if (!bgm || !bgm->isPlaying()) return;
    if (time <= AtOnce || bgm->volume() <= AtOnce) {
        if (bgm->clip() && bgm->isPlaying()) bgm->Stop();
        ExecuteToUnload();
        return;
    }
    // The fade ends at volume 0; this value is put back after the stop.
    float remembered = bgm->volume();
    CancelHandle(playInHandle);
    // The running fade-out stops the music anyway, so dropping the plan is enough to turn a change
    // of music into a stop.
    if (IsOn(fadeHandle)) {
        PlanToPlay.clear();
        return;
    }
    FadeOutThenPlayPlan(time, remembered);
}

void AudioSystem::TurnBGVol(float _vol, float p_time, std::function<void()> endAction) {
    auto done = [endAction] {
        if (endAction) endAction();
    };
    // A change of at most 0.02, such as 0.50 to 0.51, is not stored or applied, and endAction runs
    // at once.
    if (std::fabs(_vol - bgm_vol) <= Quiet) {
        done();
        return;
    }
    float old = bgm_vol;
    bgm_vol = _vol;
    StoreVolume(BgmKey, _vol);
    if (IsOn(fadeHandle)) return;  // the next fade-in takes the new volume
    Source* bgm = BGMaudioer_.get();
    if (IsOn(playInHandle)) {
        // A fade-in was under way, so the change starts from the volume heard now rather than from
        // the old target.
        if (bgm) old = bgm->volume();
        CancelHandle(playInHandle);
    }
    if (bgm && bgm->clip()) {
        if (_vol <= Quiet && old <= Quiet) return;
        Ref<Source> ref(bgm);
        auto h = SmoothHelper::SmoothProcess<AudioSystem>(
            this, old, _vol, p_time,
            [ref](AudioSystem*, float v) {
                if (Source* s = ref.get()) s->SetVolume(v);
            },
            [ref, old](AudioSystem*, float) {
                // Going from 0 to 0.8, the clip that waited on the muted source is started here.
                if (Source* s = ref.get(); s && old <= Quiet) s->Play();
            },
            [ref, _vol, done](AudioSystem* self, float v) {
                if (Source* s = ref.get()) {
                    s->SetVolume(v);
                    // Going from 0.8 to 0, the music stops at the end but its clip stays on the
                    // source, ready for a later raise.
                    if (_vol <= Quiet && s->isPlaying()) s->Stop();
                }
                done();
                self->playInHandle.reset();
            });
        // Sharing the fade-in's handle lets PlayAudio and StopMusic cancel this change as well.
        if (h) playInHandle = *h;
        return;
    }
    if (bgm) bgm->SetVolume(_vol);
    done();
}

void AudioSystem::TurnAEvol(float _vol, float p_time, std::function<void()> endAction) {
    if (std::fabs(_vol - ae_vol) <= Quiet) {
        if (endAction) endAction();
        return;
    }
    float old = ae_vol;
    ae_vol = _vol;
    StoreVolume(AeKey, _vol);
    if (endAction) endAction();
    // Only effects now playing are faded; sources started later take ae_vol in PlayAudioFunc.
    for (const auto& r : sourceList) {
        Source* s = r.get();
        if (!s || !s->isPlaying()) continue;
        Ref<Source> ref = r;
        auto apply = [ref](AudioSystem*, float v) {
            if (Source* src = ref.get()) src->SetVolume(v);
        };
        // The handle is not kept, so this fade cannot be cancelled from here. Its callbacks
        // therefore touch only the referenced source and not this object.
        SmoothHelper::SmoothProcess<AudioSystem>(this, old, _vol, p_time, apply, {}, apply);
    }
}

void AudioSystem::RemoveFromUnload(const std::string& name) { EraseValue(toUnloads, name); }

void AudioSystem::LoadMusic(const std::string& name) {
    // A new request withdraws an unload that is still waiting, even if the music is already
    // loaded.
    RemoveFromUnload(name);
    if (musics.count(name) || IsMusicLoading(name)) return;
    // Marked before the load starts, because OnMusicLoaded takes the mark off and may be called
    // before the load function returns.
    loadingMusics.push_back(name);
    std::weak_ptr<bool> alive = alive_;
    const auto& load = TheStores().clips.loadAsync;
    if (!load) {
        // Without a load function the request takes the same path as a failed load, which removes
        // the mark and logs.
        OnMusicLoaded(name, nullptr);
        return;
    }
    load(MusicPath(name), [this, alive, name](Clip clip) {
        if (auto a = alive.lock(); a && *a) OnMusicLoaded(name, std::move(clip));
    });
}

void AudioSystem::LoadMusicPlay(const std::string& name) {
    RemoveFromUnload(name);
    if (musics.count(name)) {
        PlayAudio(name, true, 0.f, AudioType::Music);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(loadingCallBackLockObj);
        // Only the last name is remembered: if A and then B are asked for before either is loaded,
        // both are kept but only B plays. It is set before LoadMusic, which may finish at once.
        loadToPlay = name;
    }
    if (!IsMusicLoading(name)) LoadMusic(name);
}

void AudioSystem::OnMusicLoaded(const std::string& name, Clip clip) {
    EraseValue(loadingMusics, name);
    if (!clip) {
        // Not left marked as loading: a later request tries again.
        {
            std::lock_guard<std::mutex> lock(loadingCallBackLockObj);
            if (loadToPlay == name) loadToPlay.clear();
        }
        engine::log::Error("AudioSystem: music \"{}\" could not be loaded from {}", name, MusicPath(name));
        return;
    }
    // The map uses the clip's own name, and the music starts by itself only when that name equals
    // the requested one.
    const std::string key = clip->name();
    musics[key] = clip;
    bool play = false;
    {
        std::lock_guard<std::mutex> lock(loadingCallBackLockObj);
        if (loadToPlay == key) {
            loadToPlay.clear();
            play = true;
        }
    }
    // Called after the lock is released, so playback does not run under the mutex.
    if (play) PlayAudio(key, true, 0.f, AudioType::Music);
}

// False when the music is not loaded or there is no music source. True can also mean that the
// unload was only put off, as happens with the clip now playing; it is marked once.
bool AudioSystem::UnLoadMusic(const std::string& name) {
    auto it = musics.find(name);
    Source* bgm = BGMaudioer_.get();
    if (it == musics.end() || !bgm) return false;
    if (!bgm->isPlaying() || bgm->clip() != it->second) {
        musics.erase(it);
        if (TheStores().clips.release) TheStores().clips.release(MusicPath(name));
    } else if (std::find(toUnloads.begin(), toUnloads.end(), name) == toUnloads.end()) {
        toUnloads.push_back(name);
    }
    return true;
}

void AudioSystem::ExecuteToUnload() {
    Source* bgm = BGMaudioer_.get();
    for (const std::string& name : toUnloads) {
        auto it = musics.find(name);
        if (it == musics.end()) continue;
        if (bgm && bgm->isPlaying() && bgm->clip() == it->second) {
            // Collected apart because toUnloads is being walked, then swapped in as the new list.
            // With A and B marked and B playing, A is released and B remains.
            toUnloads2.push_back(name);
            continue;
        }
        // Worked out before the erase, which makes the iterator invalid.
        bool onSource = bgm && bgm->clip() == it->second;
        musics.erase(it);
        if (TheStores().clips.release) TheStores().clips.release(MusicPath(name));
        if (onSource) bgm->SetClip(nullptr);
    }
    toUnloads.clear();
    std::swap(toUnloads, toUnloads2);
}

Source* AudioSystem::GetASource() {
    Source* s = nullptr;
    // References whose source is gone are discarded until a live one turns up or the pool is
    // empty.
    while (!sourcePool.empty() && !s) {
        s = sourcePool.back().get();
        sourcePool.pop_back();
    }
    if (!s) {
        if (!audioPref) {
            engine::GameObject* go = engine::GameObject::Create("audio_point");
            engine::Object::DontDestroyOnLoad(go);
            audioPref = go;
        }
        // The pool has no upper limit: a new source is added whenever none is idle, and it joins
        // the pool when recycled.
        s = audioPref->AddComponent<Source>();
        s->playOnAwake = false;
    }
    s->SetEnabled(true);
    return s;
}

void AudioSystem::RecycleAESource(Source* audioer) {
    auto it = std::find_if(sourceList.begin(), sourceList.end(),
                           [audioer](const Ref<Source>& r) { return r.get() == audioer && audioer; });
    // A source no longer on loan is left alone, so a late timer does not put it into the pool
    // twice. The null test in the search keeps dead references from matching a null argument.
    if (it == sourceList.end()) return;
    audioer->Stop();
    audioer->SetClip(nullptr);
    audioer->SetEnabled(false);
    sourcePool.emplace_back(audioer);
    sourceList.erase(it);
}

void AudioSystem::RecycleAllAESources() {
    for (const auto& r : sourceList) {
        Source* s = r.get();
        if (!s) continue;
        s->Stop();
        s->SetClip(nullptr);
        s->SetEnabled(false);
        // The list is cleared after the loop, since erasing one by one would disturb the walk.
        sourcePool.push_back(r);
    }
    sourceList.clear();
}

void AudioSystem::Release() {
    sourceList.clear();
    sourcePool.clear();
    loadingMusics.clear();
    ExecuteToUnload();
    AEclipPool.clear();
}

void AudioSystem::OnDispose() {
    // Must come before the clearing below, because ExecuteToUnload needs the marks, the music map
    // and the music source to release clips through the store.
    Release();
    toUnloads.clear();
    toUnloads2.clear();
    musics.clear();
    CancelHandle(playInHandle);
    CancelHandle(fadeHandle);
    // The object that carries the sources is destroyed before the references to it are dropped.
    if (engine::GameObject* go = audioPref.get()) engine::Object::Destroy(go);
    audioPref.reset();
    BGMaudioer_.reset();
    ASingleton::OnDispose();
}

} // namespace KV
