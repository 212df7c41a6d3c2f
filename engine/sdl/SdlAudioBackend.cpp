/*
 * Opens the sound device and plays clips on mixer channels, addressed by the caller's voice
 * numbers. Decoded clips are kept by file path until the backend ends, and two maps link voices
 * and channels in both directions. The mixer hands a finished channel to the next sound, so
 * control calls first ask whether the voice still owns its channel. Without a device, clips are
 * not decoded and playing does nothing.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Half volume gives 64 of 128. The clamp also keeps out negative numbers, which Mix_Volume takes
// as a question and not as a setting.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// Holds back what the audio drivers write straight to the standard error while a
// device is looked for: a machine without sound would otherwise get a screen of
// driver lines. Given back when a device opened, dropped when none did.
class DriverChatter {
public:
    DriverChatter() {
        // Text buffered before this point still goes to the real standard error.
        std::fflush(stderr);
        held_ = std::tmpfile();
        saved_ = held_ ? ::dup(STDERR_FILENO) : -1;
        if (saved_ >= 0) ::dup2(::fileno(held_), STDERR_FILENO);
    }
    ~DriverChatter() { End(false); }
    DriverChatter(const DriverChatter&) = delete;
    DriverChatter& operator=(const DriverChatter&) = delete;

    // Restores the standard error once; a second call, such as the destructor's, finds saved_ at
    // -1 and returns.
    void End(bool replay) {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
        if (replay) {
            // The redirected descriptor shares its file offset with held_, so reading must go back
            // to the start.
            std::rewind(held_);
            char buffer[512];
            std::size_t n = 0;
            while ((n = std::fread(buffer, 1, sizeof buffer, held_)) > 0) std::fwrite(buffer, 1, n, stderr);
        }
        std::fclose(held_);
        held_ = nullptr;
    }

private:
    std::FILE* held_ = nullptr;
    // The real standard error while it is held back, otherwise -1.
    int saved_ = -1;
};

} // namespace

SdlAudioBackend::SdlAudioBackend() {
    DriverChatter chatter;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // Copied before the clean-up calls, which may replace the error text.
        const std::string why = SDL_GetError();
        chatter.End(false);
        log::Info("audio: no audio device ({}); the game runs without sound", why);
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        const std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        chatter.End(false);
        log::Info("audio: no audio device ({}); the game runs without sound", why);
        return;
    }
    chatter.End(true);
    // With all 32 channels busy, Mix_PlayChannel returns -1 and Play leaves the voice silent.
    Mix_AllocateChannels(32);
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    open_ = true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Chunks are freed while the mixer is still open; null entries stand for files that failed to
    // decode.
    for (auto& [path, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip) {
    if (!open_) return nullptr;
    std::string key = clip.file().string();
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) log::Warning("audio: cannot decode {}: {}", key, Mix_GetError());
    // A failure is stored too, so a bad file is tried and logged once.
    chunks_[key] = chunk;
    return chunk;
}

AudioClipInfo SdlAudioBackend::Describe(const AudioClip& clip) {
    AudioClipInfo info = AudioBackend::Describe(clip);
    if (info.valid || !open_) return info;
    // Formats without a header we read: the decoded length.
    if (Mix_Chunk* c = Chunk(clip)) {
        // The mixer converts clips to the device's format, so that format measures them: 176400
        // bytes in 16-bit stereo at 44100 Hz are 4 bytes a frame, 44100 frames, 1 second.
        int bytesPerFrame = channels_ * static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8);
        if (bytesPerFrame > 0 && frequency_ > 0) {
            info.valid = true;
            info.channels = channels_;
            info.frequency = frequency_;
            info.length = static_cast<float>(c->alen) / static_cast<float>(bytesPerFrame) / static_cast<float>(frequency_);
        }
    }
    return info;
}

bool SdlAudioBackend::LoadData(const AudioClip& clip) { return open_ ? Chunk(clip) != nullptr : Describe(clip).valid; }

// If voice 7 ended on channel 3 and voice 9 then got it, voice 7 still maps to 3 but the channel's
// owner is 9, so the answer for 7 is -1.
int SdlAudioBackend::ChannelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    auto owner = channelVoice_.find(it->second);
    return owner != channelVoice_.end() && owner->second == voice ? it->second : -1;
}

void SdlAudioBackend::Play(int voice, const AudioClip& clip, bool loop, float volume, float) {
    Stop(voice);
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return;
    // A channel keeps the volume of its previous sound, so it is set for each play.
    Mix_Volume(channel, MixVolume(volume));
    voiceChannel_[voice] = channel;
    channelVoice_[channel] = voice;
}

void SdlAudioBackend::Stop(int voice) {
    int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channelVoice_.erase(channel);
    }
    voiceChannel_.erase(voice);
}

void SdlAudioBackend::SetPaused(int voice, bool paused) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

} // namespace engine
