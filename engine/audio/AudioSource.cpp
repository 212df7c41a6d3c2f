/*
 * Tracks the play state of one clip per component and passes changes to the current backend,
 * naming its sound by a voice id of its own. Play starts from the tracked position, Update
 * advances that position and decides when the clip has ended, and Stop rewinds it. A paused source
 * still counts as playing internally, which is what lets Stop and the destructor end its voice
 * too.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/JsonValues.h"

namespace engine {
namespace {
int NextVoice() {
    static int next = 0;
    return ++next;
}
} // namespace

float AudioClipLength(const AudioClip& clip) { return AudioBackend::Current().Describe(clip).length; }
bool LoadAudioData(const AudioClip& clip) { return AudioBackend::Current().LoadData(clip); }

void RegisterAudioComponents() { ComponentRegistry::Instance().Register<AudioSource>("AudioSource"); }

AudioSource::AudioSource() : voice_(NextVoice()) { WantUpdate(); }

// The copy takes the settings and the clip but begins stopped at position 0, with a new voice so
// that stopping one source does not silence the other.
AudioSource::AudioSource(const AudioSource& o)
    : ComponentOf<AudioSource>(o),
      playOnAwake(o.playOnAwake),
      mute(o.mute),
      pitch(o.pitch),
      clip_(o.clip_),
      volume_(o.volume_),
      loop_(o.loop_),
      voice_(NextVoice()) {}

AudioSource::~AudioSource() {
    if (playing_) AudioBackend::Current().Stop(voice_);
}

void AudioSource::Load(const nlohmann::json& p) {
    volume_ = std::clamp(json::Get(p, "volume", volume_), 0.f, 1.f);
    loop_ = json::Get(p, "loop", loop_);
    playOnAwake = json::Get(p, "playOnAwake", playOnAwake);
    mute = json::Get(p, "mute", mute);
    pitch = json::Get(p, "pitch", pitch);
    if (auto it = p.find("clip"); it != p.end() && it->is_string()) {
        std::string name = it->get<std::string>();
        clip_ = Resources::Load<AudioClip>(name);
        if (!clip_) log::Warning("audio source: no clip \"{}\"", name);
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again returns early, so a playing source carries on undisturbed.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
    time_ = 0.f;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    // Muting sends 0 but leaves volume_ alone, so the chosen level survives it.
    if (playing_) AudioBackend::Current().SetVolume(voice_, mute ? 0.f : volume_);
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    playing_ = true;
    paused_ = false;
    AudioBackend::Current().Play(voice_, *clip_, loop_, mute ? 0.f : volume_, time_);
}

void AudioSource::Stop() {
    if (playing_) AudioBackend::Current().Stop(voice_);
    playing_ = false;
    paused_ = false;
    time_ = 0.f;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    AudioBackend::Current().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioBackend::Current().SetPaused(voice_, false);
}

void AudioSource::SetTime(float seconds) { time_ = std::max(0.f, seconds); }

float AudioSource::clipLength() const { return clip_ ? AudioClipLength(*clip_) : 0.f; }

void AudioSource::OnEnable() {
    if (playOnAwake && clip_ && !playing_) Play();
}

// Stop also rewinds, so enabling the source again does not resume mid-clip.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (!playing_ || paused_) return;
    time_ += Time::unscaledDeltaTime() * pitch;
    float length = clipLength();
    if (length <= 0.f) return;  // unknown length: plays until stopped
    if (time_ >= length) {
        if (loop_) {
            // Keeping the overshoot stops loops from drifting: with a length of 3, position 3.02
            // wraps to 0.02.
            time_ = std::fmod(time_, length);
        } else {
            // paused_ is already false here, because a paused source returned at the top.
            playing_ = false;
            time_ = 0.f;
            AudioBackend::Current().Stop(voice_);
        }
    }
}

} // namespace engine
