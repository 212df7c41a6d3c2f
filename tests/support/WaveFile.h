#pragma once
#include <filesystem>

namespace testing_support {

// Writes a silent 16-bit mono RIFF/WAVE file of the given length (8000 samples a second).
void WriteSilentWave(const std::filesystem::path& file, float seconds);

} // namespace testing_support
