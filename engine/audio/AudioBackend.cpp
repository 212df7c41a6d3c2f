/*
 * Keeps the one backend in use in a function-local static, filled with the silent one on first
 * need, and answers clip queries from a cache each backend holds, keyed by file path.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {
std::shared_ptr<AudioBackend>& Slot() {
    static std::shared_ptr<AudioBackend> backend;
    return backend;
}
} // namespace

AudioClipInfo AudioBackend::Describe(const AudioClip& clip) {
    std::string key = clip.file().string();
    auto it = infos_.find(key);
    if (it != infos_.end()) return it->second;
    AudioClipInfo info = ReadAudioClipInfo(clip.file());
    // Invalid results are stored too, so a path that failed once is not read again.
    infos_[key] = info;
    return info;
}

bool AudioBackend::LoadData(const AudioClip& clip) { return Describe(clip).valid; }

AudioBackend& AudioBackend::Current() {
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<NullAudioBackend>();
    return *slot;
}

void AudioBackend::Set(std::shared_ptr<AudioBackend> backend) { Slot() = std::move(backend); }

} // namespace engine
