/*
 * Plays music and effects through AudioSystem on a silent backend that records which clip started
 * on which voice. Time passes by running frames, so fades, delays and the return of lent sources
 * are checked at chosen moments. Generated silent waves stand in for content in most tests, and
 * volumes go to a map in the fixture in place of a real store. The system is created by the first
 * Audio() call, so whatever it reads at that point must be set up before.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/FrameworkTest.h"
#include "support/WaveFile.h"

using KV::AudioSystem;
using KV::AudioType;

namespace {

// Remembers which clip each voice started, in order.
class RecordingBackend final : public engine::NullAudioBackend {
public:
    // Replaces the base class's Play and makes no sound. Loop flag, volume and pitch or position
    // arguments are dropped because the tests compare clip names per voice.
    void Play(int voice, const engine::AudioClip& clip, bool, float, float) override {
        plays.push_back({voice, clip.name()});
    }
    struct PlayCall {
        int voice;
        std::string clip;
    };
    std::vector<PlayCall> plays;
    std::vector<std::string> ClipsOn(int voice) const {
        std::vector<std::string> out;
        for (const auto& p : plays)
            if (p.voice == voice) out.push_back(p.clip);
        return out;
    }
};

class AudioSystemTest : public testing_support::FrameworkTest {
protected:
    testing_support::TempDir dir;
    // Backs the volume store. Tests fill it before the first Audio() call or look into it to see
    // what was saved.
    std::map<std::string, float> stored;
    std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();

    void SetUp() override {
        FrameworkTest::SetUp();
        // Effects last 1 s and music tracks 10 s. The source-return test depends on the first
        // length, and the fade tests need a track that outlasts them.
        for (const char* fx : {"SE_UI_Decide", "SE_UI_Cancel", "BG_Wind"})
            testing_support::WriteSilentWave(dir.Path() / "Audio/AudioEffect" / (std::string(fx) + ".wav"), 1.f);
        for (const char* m : {"A", "B", "C"})
            testing_support::WriteSilentWave(dir.Path() / "Audio" / (std::string(m) + ".wav"), 10.f);
        engine::Resources::SetRoot(dir.Path());
        engine::AudioBackend::Set(backend);
        // A missing key yields the fallback handed in, which is how a first run without saved
        // volumes is played out.
        AudioSystem::SetVolumeStore({[this](const std::string& k, float fallback) {
                                         auto it = stored.find(k);
                                         return it == stored.end() ? fallback : it->second;
                                     },
                                     [this](const std::string& k, float v) { stored[k] = v; }});
    }
    void TearDown() override {
        // The store's functions hold a pointer to this fixture, so they must be taken out before
        // it is destroyed.
        AudioSystem::ResetStores();
        engine::AudioBackend::Set(nullptr);
        FrameworkTest::TearDown();
    }
    AudioSystem& Audio() { return KV::Singleton<AudioSystem>::Dock(); }
    // Turns seconds into frames at 60 per second, rounded to the nearest: 1.15 s gives 69 frames
    // and 0.1 s gives 6.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
    void LoadMusics() {
        for (const char* m : {"A", "B", "C"}) Audio().LoadMusic(m);
        // Loading is not finished when LoadMusic returns; the frames let it complete before a test
        // plays a track.
        Frames(2);
    }
};

TEST_F(AudioSystemTest, FirstRunVolumesAndSmallChangesAreIgnored) {
    EXPECT_FLOAT_EQ(Audio().MusicVol(), 1.f);
    EXPECT_FLOAT_EQ(Audio().AEVol(), 1.f);
    EXPECT_TRUE(Audio().HasEffectClip("SE_UI_Decide"));
    EXPECT_EQ(Audio().IdleSourceCountNow(), 6u);

    int called = 0;
    // With a duration of 0 the end callback runs within the call, with no frame in between.
    Audio().TurnBGVol(0.5f, 0.f, [&] { ++called; });
    EXPECT_EQ(stored["BGM_VOL"], 0.5f);
    // Emptied so that a write by the next two calls would be seen.
    stored.clear();
    // Both steps are 0.01 away from the present value (0.5 to 0.51, 1 to 0.99). They are neither
    // applied nor stored, but their callbacks still run, which brings the count to 3.
    Audio().TurnBGVol(0.51f, 1.f, [&] { ++called; });
    Audio().TurnAEvol(0.99f, 1.f, [&] { ++called; });
    EXPECT_EQ(called, 3);
    EXPECT_TRUE(stored.empty());
    EXPECT_FLOAT_EQ(Audio().MusicVol(), 0.5f);
}

TEST_F(AudioSystemTest, StoredVolumesAreReadAtRegistration) {
    // This works after SetUp because the system does not exist until the next line asks for it.
    stored = {{"BGM_VOL", 0.f}, {"AE_VOL", 0.25f}};
    EXPECT_FLOAT_EQ(Audio().MusicVol(), 0.f);
    EXPECT_FLOAT_EQ(Audio().AEVol(), 0.25f);
}

TEST_F(AudioSystemTest, ChangingMusicTwiceFadesOnceAndPlaysTheLast) {
    LoadMusics();
    Audio().PlayAudio("A", true, 0.f, AudioType::Music);
    auto* bgm = Audio().BGMaudioer();
    ASSERT_NE(bgm, nullptr);
    EXPECT_EQ(Audio().IdleSourceCountNow(), 5u);  // the music source is taken for good
    // Long enough for the fade-in to end, so the following fade-out starts from full volume.
    Seconds(1.3f);
    EXPECT_NEAR(bgm->volume(), 1.f, 1e-4f);

    Audio().PlayAudio("B", true, 0.f, AudioType::Music);
    // Arrives while A is already fading out. It replaces B as the planned track and does not start
    // a second fade.
    Audio().PlayAudio("C", true, 0.f, AudioType::Music);
    EXPECT_TRUE(Audio().IsFadingOut());
    EXPECT_EQ(Audio().PlanToPlayName(), "C");
    Seconds(0.5f);
    // Half a second in, A is still the current track and its volume has dropped. The change to C
    // happens once the fade-out is over, within 1.3 s.
    EXPECT_EQ(Audio().CurMusicName(), "A");
    EXPECT_LT(bgm->volume(), 0.6f);
    Seconds(0.8f);
    EXPECT_EQ(Audio().CurMusicName(), "C");
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_FALSE(Audio().IsFadingOut());
    // B is absent, so it was not started even for a moment.
    EXPECT_EQ(backend->ClipsOn(bgm->voice()), (std::vector<std::string>{"A", "C"}));
    Seconds(1.3f);
    EXPECT_NEAR(bgm->volume(), 1.f, 1e-4f);
}

TEST_F(AudioSystemTest, SixEffectsBesideMusicUseOneNewSourceAndComeBack) {
    LoadMusics();
    Audio().PlayAudio("A", true, 0.f, AudioType::Music);
    // Six effects meet five idle sources, since music holds the sixth. One source is added, which
    // gives the 7 components below: 1 for music and 6 lent.
    for (int i = 0; i < 6; ++i) Audio().PlayAudio(i % 2 ? "SE_UI_Decide" : "SE_UI_Cancel");
    EXPECT_EQ(Audio().LentSourceCount(), 6u);
    EXPECT_EQ(Audio().IdleSourceCountNow(), 0u);
    EXPECT_EQ(Audio().AudioPoint()->GetComponents<engine::AudioSource>().size(), 7u);
    // An unknown clip name must not take a source.
    Audio().PlayAudio("Nope");
    EXPECT_EQ(Audio().LentSourceCount(), 6u);
    // A one-shot of 1 s goes back 1.2 s after it started.
    Seconds(1.15f);
    EXPECT_EQ(Audio().LentSourceCount(), 6u);
    // 69 frames and 6 more make 1.25 s, just past the 1.2 s limit.
    Seconds(0.1f);
    EXPECT_EQ(Audio().LentSourceCount(), 0u);
    EXPECT_EQ(Audio().IdleSourceCountNow(), 6u);
    EXPECT_TRUE(Audio().BGMaudioer()->isPlaying());
}

TEST_F(AudioSystemTest, EffectDelayAboveTheThresholdWaits) {
    // A delay of 0.05 s still counts as none, so the source is lent at once.
    Audio().PlayAudio("SE_UI_Decide", false, 0.05f);
    EXPECT_EQ(Audio().LentSourceCount(), 1u);
    Audio().PlayAudio("SE_UI_Decide", false, 0.06f);
    EXPECT_EQ(Audio().LentSourceCount(), 1u);
    // 0.06 s is 3.6 frames at 60 per second: after 3 frames the second effect still waits, and
    // after 5 it has its source.
    Frames(3);
    EXPECT_EQ(Audio().LentSourceCount(), 1u);
    Frames(2);
    EXPECT_EQ(Audio().LentSourceCount(), 2u);
}

TEST_F(AudioSystemTest, SilentMusicWaitsOnTheSourceUntilTheVolumeRises) {
    LoadMusics();
    Audio().PlayAudio("A", true, 0.f, AudioType::Music);
    Seconds(1.3f);
    Audio().TurnBGVol(0.f, 0.f);
    ASSERT_FALSE(Audio().BGMaudioer()->isPlaying());
    // With the volume at 0 there is nothing to fade out, so B becomes current within the call but
    // is not started.
    Audio().PlayAudio("B", true, 0.f, AudioType::Music);
    auto* bgm = Audio().BGMaudioer();
    EXPECT_EQ(Audio().CurMusicName(), "B");
    EXPECT_FALSE(bgm->isPlaying());

    bool ended = false;
    // Playback begins within this call, and the volume then climbs over 1 s. Halfway it lies
    // between the two bounds below, and the callback waits for the end of the climb.
    Audio().TurnBGVol(1.f, 1.f, [&] { ended = true; });
    EXPECT_TRUE(bgm->isPlaying());
    Seconds(0.5f);
    EXPECT_GT(bgm->volume(), 0.2f);
    EXPECT_LT(bgm->volume(), 0.8f);
    EXPECT_FALSE(ended);
    Seconds(0.8f);
    EXPECT_NEAR(bgm->volume(), 1.f, 1e-4f);
    EXPECT_TRUE(ended);
}

TEST_F(AudioSystemTest, StopMusicAtOnceOrFadedWithTheVolumeRestored) {
    LoadMusics();
    Audio().PlayAudio("A", true, 0.f, AudioType::Music);
    Seconds(1.f);
    auto* bgm = Audio().BGMaudioer();
    Audio().StopMusic(0.f);
    EXPECT_FALSE(bgm->isPlaying());

    Audio().PlayAudio("A", true, 0.f, AudioType::Music);
    Seconds(1.f);
    Audio().StopMusic(1.f);
    Seconds(0.5f);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_LT(bgm->volume(), 0.7f);
    // 1.3 s in total, past the 1 s fade. The source has stopped and its volume is back at 1, so a
    // later track does not start muted.
    Seconds(0.8f);
    EXPECT_FALSE(bgm->isPlaying());
    EXPECT_NEAR(bgm->volume(), 1.f, 1e-4f);
}

TEST_F(AudioSystemTest, UnloadingThePlayingTrackWaitsUntilItStops) {
    LoadMusics();
    // A is loaded, yet the answer is false until some music has been played.
    EXPECT_FALSE(Audio().UnLoadMusic("A"));  // no music source yet
    Audio().PlayAudio("A", true, 0.f, AudioType::Music);
    // True means the request was accepted. The playing track stays loaded until StopMusic below
    // releases it, while B, which is not playing, goes at once.
    EXPECT_TRUE(Audio().UnLoadMusic("A"));
    EXPECT_TRUE(Audio().IsMusicLoaded("A"));
    EXPECT_TRUE(Audio().UnLoadMusic("B"));
    EXPECT_FALSE(Audio().IsMusicLoaded("B"));
    EXPECT_FALSE(Audio().UnLoadMusic("B"));
    Audio().StopMusic(0.f);
    EXPECT_FALSE(Audio().IsMusicLoaded("A"));
    EXPECT_EQ(Audio().CurMusicName(), "");
}

TEST_F(AudioSystemTest, OnlyTheLastPendingTrackPlaysWhenLoaded) {
    Audio().LoadMusicPlay("A");
    // Both tracks are loaded, but the later request takes over the right to play. The recorded
    // clips show that A did not start first.
    Audio().LoadMusicPlay("B");
    EXPECT_TRUE(Audio().IsMusicLoading("A"));
    Frames(3);
    EXPECT_TRUE(Audio().IsMusicLoaded("A"));
    EXPECT_EQ(Audio().CurMusicName(), "B");
    ASSERT_NE(Audio().BGMaudioer(), nullptr);
    EXPECT_EQ(backend->ClipsOn(Audio().BGMaudioer()->voice()), (std::vector<std::string>{"B"}));
}

TEST_F(AudioSystemTest, MusicThatFailsToLoadIsNotLeftLoading) {
    engine::log::Capture log;
    Audio().LoadMusicPlay("Missing");
    EXPECT_TRUE(Audio().IsMusicLoading("Missing"));
    Frames(3);
    EXPECT_FALSE(Audio().IsMusicLoading("Missing"));
    EXPECT_TRUE(log.Contains("\"Missing\" could not be loaded"));
    EXPECT_EQ(Audio().BGMaudioer(), nullptr);
    // A later request tries again.
    Audio().LoadMusicPlay("Missing");
    // The failure is not remembered: the name goes back to loading, and the second attempt logs
    // its own message, hence the count of 2.
    EXPECT_TRUE(Audio().IsMusicLoading("Missing"));
    Frames(3);
    EXPECT_EQ(log.Count("\"Missing\" could not be loaded"), 2);
}

TEST_F(AudioSystemTest, StartBeyondTheClipLogsAndPlaysFromTheCurrentPosition) {
    engine::log::Capture log;
    auto clip = engine::Resources::Load<engine::AudioClip>("Audio/AudioEffect/SE_UI_Decide");
    // The start position of 5 s exceeds the 1 s clip. The call still returns a playing source,
    // which stays at position 0.
    auto* s = Audio().PlayAudioFunc(clip, false, 5.f);
    EXPECT_TRUE(log.Contains("The play position lies beyond the clip's length"));
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.f);
}

TEST_F(AudioSystemTest, DisposalDestroysTheCarrier) {
    Audio();
    EXPECT_NE(engine::GameObject::Find("audio_point"), nullptr);
    KV::SingletonHub::Instance().Quit();
    // The carrier object is looked up after one more frame, which gives its destruction time to
    // take effect.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("audio_point"), nullptr);
}

} // namespace

namespace {

TEST_F(AudioSystemTest, PackagedSoundsLoadAndTheHomeMusicPlays) {
    // Has to come before the first Audio() call, because effect clips are loaded when the system
    // is created.
    engine::Resources::SetRoot(testing_support::SourceDir() / "content/Resources");
    for (const char* fx : {"SE_UI_Cancel", "SE_UI_Decide", "SE_UI_Summon", "SE_UI_LevelUp", "SE_TowerDeath",
                           "SE_EnterTheArena", "SE_HeroSkill", "SE_Hit", "SE_Shoot", "SE_Explosion", "SE_Cannon"}) {
        EXPECT_TRUE(Audio().HasEffectClip(fx)) << fx;
    }
    Audio().LoadMusicPlay(KV::Define::Setting::DefaultHomeMusic);
    Frames(3);
    EXPECT_EQ(Audio().CurMusicName(), "Home");
    EXPECT_TRUE(Audio().BGMaudioer()->isPlaying());
    EXPECT_GT(Audio().BGMaudioer()->clipLength(), 1.f);
    Audio().LoadMusic(KV::Define::Setting::DefaultBattleMusic);
    Frames(3);
    EXPECT_TRUE(Audio().IsMusicLoaded("Battle"));
}

} // namespace
