#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClipInfo.h"
#include "engine/resources/AudioClip.h"

namespace engine {

// Where audio sources make sound. Each playing source is a voice (its own id); the
// sources keep the state (clip, position, volume) and tell the backend what changed.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Length and format of a clip; invalid when it cannot be read.
    virtual AudioClipInfo Describe(const AudioClip& clip);
    // Decodes the clip now so that it starts without delay; false when it cannot.
    virtual bool LoadData(const AudioClip& clip);
    virtual void Play(int voice, const AudioClip& clip, bool loop, float volume, float position) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;

    // The backend in use: the silent one unless a window set another.
    static AudioBackend& Current();
    // Null restores the silent backend.
    static void Set(std::shared_ptr<AudioBackend> backend);

private:
    std::map<std::string, AudioClipInfo> infos_;
};

// Plays nothing; clip lengths come from the files' headers.
class NullAudioBackend : public AudioBackend {
public:
    void Play(int, const AudioClip&, bool, float, float) override {}
    void Stop(int) override {}
    void SetPaused(int, bool) override {}
    void SetVolume(int, float) override {}
};

} // namespace engine
