#pragma once
#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays clips with SDL_mixer, one mixer channel per playing voice. Clips are decoded
// whole on first use; a start position other than 0 starts from the beginning.
class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False when no audio device could be opened (then nothing sounds).
    bool IsOpen() const { return open_; }

    AudioClipInfo Describe(const AudioClip& clip) override;
    bool LoadData(const AudioClip& clip) override;
    void Play(int voice, const AudioClip& clip, bool loop, float volume, float position) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;

private:
    Mix_Chunk* Chunk(const AudioClip& clip);
    int ChannelOf(int voice) const;

    bool open_ = false;
    int frequency_ = 0;
    int channels_ = 0;
    unsigned short format_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> voiceChannel_;
    std::map<int, int> channelVoice_;
};

} // namespace engine
