#pragma once
#include <filesystem>

namespace engine {

// What a sound file holds, read from its header.
struct AudioClipInfo {
    bool valid = false;
    float length = 0.f;  // seconds
    int frequency = 0;   // samples per second
    int channels = 0;
};

// Reads a RIFF/WAVE or Ogg Vorbis header (for Ogg, the length comes from the last
// page's sample position). Anything else, or a broken file, gives an invalid info.
AudioClipInfo ReadAudioClipInfo(const std::filesystem::path& file);

} // namespace engine
