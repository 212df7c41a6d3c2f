#pragma once
#include <memory>

#include "engine/resources/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip at a time through the current audio backend. The source keeps the
// play state itself: its position advances each frame on unscaled time, and a clip
// that is not looping stops at its end. Switching the source or its object off stops it.
class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;
    void Load(const nlohmann::json& properties) override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake = true;
    bool mute = false;
    float pitch = 1.f;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Position in seconds.
    float time() const { return time_; }
    void SetTime(float seconds);
    // The clip's length in seconds (0 without a clip or when it cannot be read).
    float clipLength() const;
    int voice() const { return voice_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.f;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.f;
    int voice_;
};

// Length and loading of clips, through the current backend.
float AudioClipLength(const AudioClip& clip);
bool LoadAudioData(const AudioClip& clip);

// Registers "AudioSource" with the component registry.
void RegisterAudioComponents();

} // namespace engine
