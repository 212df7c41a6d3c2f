/*
 * Tests reading length and format from sound file headers, and the playback state of AudioSource.
 * The sound files are generated in a temporary folder, and time moves only through Frames, so the
 * positions follow from frame count times step. A source needs a clip before Play has an effect.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/WaveFile.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

class AudioSourceTest : public testing_support::EngineTest {
protected:
    testing_support::TempDir dir;
};

// Two pages: the identification header (44100 Hz, 2 channels), then a last page whose
// sample position is 88200 (2 s).
void WriteOgg(const std::filesystem::path& file) {
    std::vector<unsigned char> d;
    // Appends one page to d. The sample position is stored in eight bytes, lowest first: 88200 is
    // 0x15888 and becomes 0x88, 0x58, 0x01 and five zeros.
    auto page = [&](std::uint64_t granule, const std::vector<unsigned char>& body) {
        const char* magic = "OggS";
        d.insert(d.end(), magic, magic + 4);
        d.push_back(0);
        d.push_back(0);
        for (int i = 0; i < 8; ++i) d.push_back(static_cast<unsigned char>(granule >> (8 * i)));
        for (int i = 0; i < 12; ++i) d.push_back(0);  // serial, sequence, checksum
        d.push_back(1);
        // The page has a single segment whose length is one byte, and a packet ends with a segment
        // shorter than 255, so a body must stay below that size.
        d.push_back(static_cast<unsigned char>(body.size()));
        d.insert(d.end(), body.begin(), body.end());
    };
    // The rate is stored lowest byte first as well: 0x44, 0xAC reads as 0xAC44, which is 44100.
    std::vector<unsigned char> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x44, 0xAC, 0, 0};
    id.resize(30, 0);
    page(0, id);
    // The length follows from the last position divided by the rate: 88200 / 44100 = 2 seconds.
    page(88200, std::vector<unsigned char>(10, 0));
    // The stream is a temporary, so the file is flushed and closed before the function returns.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
}

// Content that is no sound and a file that does not exist both come back with valid unset.
TEST_F(AudioSourceTest, ClipHeadersGiveLengthAndFormat) {
    testing_support::WriteSilentWave(dir.Path() / "a.wav", 1.5f);
    WriteOgg(dir.Path() / "b.ogg");
    std::ofstream(dir.Path() / "c.mp3") << "not a sound";
    auto wav = engine::ReadAudioClipInfo(dir.Path() / "a.wav");
    EXPECT_TRUE(wav.valid);
    EXPECT_FLOAT_EQ(wav.length, 1.5f);
    EXPECT_EQ(wav.frequency, 8000);
    auto ogg = engine::ReadAudioClipInfo(dir.Path() / "b.ogg");
    EXPECT_TRUE(ogg.valid);
    EXPECT_EQ(ogg.channels, 2);
    EXPECT_FLOAT_EQ(ogg.length, 2.f);
    EXPECT_FALSE(engine::ReadAudioClipInfo(dir.Path() / "c.mp3").valid);
    EXPECT_FALSE(engine::ReadAudioClipInfo(dir.Path() / "missing.wav").valid);
}

// Both sources share one clip of 0.5 s but keep their own positions. After 30 frames of 0.02 s,
// 0.6 s have passed: the single play is over, and the loop has wrapped to 0.1 s.
TEST_F(AudioSourceTest, OneShotStopsAtItsEndAndLoopsWrap) {
    testing_support::WriteSilentWave(dir.Path() / "a.wav", 0.5f);
    auto clip = std::make_shared<AudioClip>("a", dir.Path() / "a.wav");
    auto* go = engine::GameObject::Create("speaker");
    auto* once = go->AddComponent<AudioSource>();
    auto* looped = go->AddComponent<AudioSource>();
    once->SetClip(clip);
    looped->SetClip(clip);
    looped->SetLoop(true);
    once->Play();
    looped->Play();
    EXPECT_FLOAT_EQ(once->clipLength(), 0.5f);
    Frames(15, 0.02f);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 0.3f, 1e-4f);
    Frames(15, 0.02f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), 0.1f, 1e-4f);
    // Switching the object off stops its sources.
    go->SetActive(false);
    EXPECT_FALSE(looped->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndPauseHoldsThePosition) {
    testing_support::WriteSilentWave(dir.Path() / "a.wav", 1.f);
    auto* s = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    s->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(s->volume(), 1.f);
    s->SetVolume(-1.f);
    EXPECT_FLOAT_EQ(s->volume(), 0.f);
    s->Play();
    // The failed Play is not remembered: once the clip is set, Play has to be called again.
    EXPECT_FALSE(s->isPlaying());  // no clip
    s->SetClip(std::make_shared<AudioClip>("a", dir.Path() / "a.wav"));
    s->Play();
    Frames(5, 0.02f);
    s->Pause();
    // Five frames ran before the pause and five during it, so a position of 0.1 s shows that the
    // paused ones did not count.
    Frames(5, 0.02f);
    EXPECT_NEAR(s->time(), 0.1f, 1e-4f);
    EXPECT_FALSE(s->isPlaying());
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
}

} // namespace
