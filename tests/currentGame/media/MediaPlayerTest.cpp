/*
 * Checks how sound ids become playbacks, using a fake mixer that records loads, volumes, start
 * positions and handles. A play goes from the player to the element of that id and on to the
 * mixer. Nothing moves by itself: a playback ends when a test finishes it and pumps the audio
 * system, a fade proceeds with the tweener's advanceTime, and the rotation picks tracks with
 * scripted random draws. Player, audio system, tweener and services are shared by the whole
 * process, so the fixture resets them before and after each test.
 */
#include "currentGame/media/MediaPlayer.h"
#include "../../platform/audio/FakeMixer.h"
#include "../../support/ScriptedRandom.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/audio/AudioSystem.h"
#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

#include <algorithm>

using currentGame::media::MediaPlayer;
using platform::audio::AudioSystem;
using testing_audio::FakeMixer;

namespace {

using testsupport::ScriptedRandom;

struct MediaPlayerTest : ::testing::Test {
    void SetUp() override {
        mixer = std::make_shared<FakeMixer>();
        AudioSystem::setMixer(mixer);
        platform::Tweener::reset();
        random = std::make_shared<ScriptedRandom>(0.0);
        platform::Services::setRandom(random);
        // The source reads the fixture's volumes whenever it is called, so a test can change them
        // halfway. It captures this, so TearDown has to replace it before the fixture is gone.
        MediaPlayer::setVolumeSource([this] { return volumes; });
        // The player is reset after mixer, random source and volume source are in place, so the
        // instance a test then creates works with these.
        MediaPlayer::reset();
    }
    void TearDown() override {
        MediaPlayer::reset();
        MediaPlayer::setVolumeSource(nullptr);
        AudioSystem::reset();
        platform::Tweener::reset();
        platform::Services::reset();
    }
    MediaPlayer& player() { return MediaPlayer::get_instance(); }
    // Finishing only marks the end in the mixer; the pump delivers it to the player. A loop or
    // rotation has therefore started its next playback when this returns, and mixer->last() is
    // that follower.
    void end(FakeMixer::Handle h) {
        mixer->finish(h);
        AudioSystem::pump();
    }

    std::shared_ptr<FakeMixer> mixer;
    std::shared_ptr<ScriptedRandom> random;
    // The two volumes differ so that a recorded value tells the kind: 0.7 for effects, 0.6 for
    // music.
    MediaPlayer::Volumes volumes{0.7, 0.6};
};

} // namespace

TEST_F(MediaPlayerTest, SoundTableMapsIdsToFilesAndKinds) {
    struct Case {
        const char* id;
        const char* file;
        bool music;
    };
    for (const Case& c :
         {Case{"SND_MOV_FOOT", "MOV_TYPE/FOOT.wav", false},
          Case{"SND_EXPLOSION_LIGHT", "DMG_TYPE/Explosion.wav", false},
          Case{"SND_BUTTON_CLICK", "UI/MenuSelect.wav", false},
          Case{"SND_REWARD_AVAILABLE", "UI/RewardAvailable.wav", false},
          Case{"MUSIC_STRATEGIC", "music/Strategic.mp3", true},
          Case{"MUSIC_BATTLE", "music/Battle.mp3", true}, Case{"MUSIC_INGAME_1", "music/Battle.mp3", true}}) {
        SCOPED_TRACE(c.id);
        auto* e = player().play(c.id);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->get_isPlaying());
        EXPECT_EQ(e->isMusic(), c.music);
        const auto& p = mixer->at(mixer->last());
        EXPECT_NE(p.path.find(c.file), std::string::npos) << p.path;
        EXPECT_EQ(p.music, c.music);
        EXPECT_DOUBLE_EQ(p.volume, c.music ? 0.6 : 0.7);
    }
    // The battle track has two elements of its own over one decoded file.
    EXPECT_NE(player().element("MUSIC_BATTLE"), player().element("MUSIC_INGAME_1"));
    EXPECT_EQ(std::count_if(mixer->loads.begin(), mixer->loads.end(),
                            [](const std::string& p) { return p.find("Battle.mp3") != std::string::npos; }),
              1);
}

TEST_F(MediaPlayerTest, UnknownIdsPlayNothingAndSoundsLoadOnceAtFirstPlay) {
    EXPECT_EQ(player().play("SND_MOV_JET"), nullptr);
    player().stop("SND_MOV_JET");
    player().fadeOutAndStop("SND_MOV_JET", 1);
    // The player exists by now, so the empty list also shows that creating it loads no file.
    EXPECT_TRUE(mixer->loads.empty());
    EXPECT_TRUE(mixer->playbacks.empty());

    player().play("SND_MARCHING");
    player().play("SND_MARCHING");
    EXPECT_EQ(mixer->loads.size(), 1u);
    // A second play sounds over the first; both are heard.
    EXPECT_EQ(mixer->playingCount(), 2);
}

TEST_F(MediaPlayerTest, MissingAssetIsTracedAndStaysSilent) {
    mixer->missing = "UnderAttack.wav";
    platform::TraceCapture traces;
    auto* e = player().play("SND_UNDER_ATTACK");
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->get_isPlaying());
    EXPECT_TRUE(traces.contains("sfx/UI/UnderAttack.wav"));
    player().play("SND_UNDER_ATTACK");
    // The failed attempt counts as a load and is remembered: the second play does not try the file
    // again.
    EXPECT_EQ(mixer->loads.size(), 1u);
    EXPECT_TRUE(mixer->playbacks.empty());
}

TEST_F(MediaPlayerTest, SwitchingAKindOffSilencesItsPlayingSoundsAndOnRestoresTheLiveVolume) {
    player().play("SND_MARCHING", true);
    // The handle is read straight after its play, because last() moves on with every new playback.
    const auto effect = mixer->last();
    player().play("MUSIC_STRATEGIC", true);
    const auto music = mixer->last();

    player().set_sfxEnabled(false);
    EXPECT_FALSE(player().get_sfxEnabled());
    EXPECT_EQ(mixer->at(effect).volume, 0);
    EXPECT_DOUBLE_EQ(mixer->at(music).volume, 0.6);

    volumes.sfx = 0.25; // the settings changed meanwhile
    player().set_sfxEnabled(true);
    // Switching on asks the volume source again, so the running effect gets 0.25 and not the 0.7
    // it began with. An element that was never played gets the new volume too.
    EXPECT_DOUBLE_EQ(mixer->at(effect).volume, 0.25);
    EXPECT_DOUBLE_EQ(player().element("SND_MOV_FOOT")->get_soundTransform().volume, 0.25);

    player().set_musicEnabled(false);
    EXPECT_EQ(mixer->at(music).volume, 0);
    // Later plays keep the silent transform.
    player().play("MUSIC_BATTLE");
    EXPECT_EQ(mixer->at(mixer->last()).volume, 0);
}

TEST_F(MediaPlayerTest, MusicSwitchedOffAfterConstructionPlaysSilentlyUntilSwitchedOn) {
    player().set_musicEnabled(false); // what reading a stored record with music off does
    player().play("MUSIC_STRATEGIC", true);
    const auto h = mixer->last();
    EXPECT_EQ(mixer->at(h).volume, 0);
    EXPECT_TRUE(player().element("MUSIC_STRATEGIC")->get_isPlaying());
    player().set_musicEnabled(true);
    // It is still the first handle: the track ran on at volume 0, and switching on makes it
    // audible without another play.
    EXPECT_DOUBLE_EQ(mixer->at(h).volume, 0.6);
}

TEST_F(MediaPlayerTest, PauseAndResumeBringBackExactlyTheKindsThatWereOn) {
    struct Case {
        bool sfx, music;
    };
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << c.sfx << c.music);
        // A fresh player per case keeps one round's switches and remembered pause out of the next.
        MediaPlayer::reset();
        player().set_sfxEnabled(c.sfx);
        player().set_musicEnabled(c.music);
        player().pauseAll();
        EXPECT_FALSE(player().get_sfxEnabled());
        EXPECT_FALSE(player().get_musicEnabled());
        // Were the state stored anew here, it would be off and off, and resumeAll would bring
        // nothing back.
        player().pauseAll(); // a second pause keeps what the first remembered
        player().resumeAll();
        EXPECT_EQ(player().get_sfxEnabled(), c.sfx);
        EXPECT_EQ(player().get_musicEnabled(), c.music);
        player().set_sfxEnabled(false);
        player().set_musicEnabled(true);
        // The switches now stand at off and on, which differs from the remembered pair in three of
        // the four cases. A resume that still held the old pair would overwrite them there.
        player().resumeAll(); // nothing remembered any more
        EXPECT_FALSE(player().get_sfxEnabled());
        EXPECT_TRUE(player().get_musicEnabled());
    }
}

TEST_F(MediaPlayerTest, LoopingRestartsFromItsStartPositionAndStopEndsTheLoop) {
    auto* e = player().play("MUSIC_STRATEGIC", true, 120);
    const auto first = mixer->last();
    end(first);
    const auto second = mixer->last();
    ASSERT_NE(second, first);
    EXPECT_EQ(mixer->at(second).startMs, 120);
    EXPECT_TRUE(e->get_isPlaying());

    e->stop();
    EXPECT_FALSE(e->get_isPlaying());
    EXPECT_FALSE(mixer->at(second).playing);
    e->stop(); // idle: changes nothing
    // An end notice for the stopped playback is queued by hand, as if it came late. The loop is
    // over, so it must not start another playback.
    mixer->finished.push_back(second);
    AudioSystem::pump();
    EXPECT_EQ(mixer->last(), second);
}

TEST_F(MediaPlayerTest, OnlyTheNewestPlaybackIsTracked) {
    auto* e = player().play("SND_MARCHING");
    const auto older = mixer->last();
    player().play("SND_MARCHING");
    const auto newer = mixer->last();
    // The element follows one handle, that of its latest play. The end of the older one leaves it
    // playing, and only the newer one's end makes it idle.
    end(older);
    EXPECT_TRUE(e->get_isPlaying());
    end(newer);
    EXPECT_FALSE(e->get_isPlaying());
}

TEST_F(MediaPlayerTest, FadeOutTweensTheLiveVolumeToZeroThenStops) {
    auto& tw = platform::Tweener::instance();
    auto* idle = player().element("SND_MOV_FOOT");
    idle->fadeOutAndStop(0.5);
    // Fading an idle element starts no tween at all.
    EXPECT_EQ(tw.activeCount(), 0u);

    auto* e = player().play("MUSIC_STRATEGIC", true);
    const auto h = mixer->last();
    player().fadeOutAndStop("MUSIC_STRATEGIC", 2);
    tw.advanceTime(1);
    // Halfway through the 2 s fade the volume is only bounded, between 0 and 0.6, so the test does
    // not depend on the shape of the fade.
    EXPECT_GT(mixer->at(h).volume, 0);
    EXPECT_LT(mixer->at(h).volume, 0.6);
    EXPECT_TRUE(e->get_isPlaying());
    // The track ends and loops during the fade: the fade's end still stops the element.
    end(h);
    const auto restarted = mixer->last();
    // Together with the first second this makes 2.5 s, past the fade's 2 s, so its end has run. It
    // stops the playback the loop started, not just the one the fade began on.
    tw.advanceTime(1.5);
    EXPECT_FALSE(e->get_isPlaying());
    EXPECT_FALSE(mixer->at(restarted).playing);
    // The element's own transform is untouched by the fade.
    EXPECT_DOUBLE_EQ(e->get_soundTransform().volume, 0.6);
}

TEST_F(MediaPlayerTest, APlayDuringAFadeKeepsTheNewPlaybackAndEndsOnlyTheFadedOne) {
    auto& tw = platform::Tweener::instance();
    auto* e = player().play("MUSIC_STRATEGIC");
    const auto faded = mixer->last();
    e->fadeOutAndStop(1);
    e->play(true);
    const auto fresh = mixer->last();
    // The 1 s fade is over by now. It stops the playback it was started for and leaves the one
    // from the explicit play alone, whereas a restart by the loop, as in the test above, is
    // stopped with the fade.
    tw.advanceTime(2);
    EXPECT_FALSE(mixer->at(faded).playing);
    EXPECT_TRUE(mixer->at(fresh).playing);
    EXPECT_TRUE(e->get_isPlaying());
}

TEST_F(MediaPlayerTest, RotationDrawsByWeightAndPlaysEachTrackOnceFrom50Ms) {
    // The draws are held against running sums of the weights: up to 0.3 is MUSIC_BATTLE, from
    // there to 0.9 MUSIC_INGAME_1. So 0.5 picks the second entry, 0.2 the first and 0.95 none.
    // Draws are not scaled to the sum; otherwise 0.95 would still find a track.
    random->draws = {0.5, 0.2, 0.95};
    MediaPlayer::Weights w;
    w["MUSIC_BATTLE"] = 0.3;
    w["MUSIC_INGAME_1"] = 0.6;
    player().loopBetween(w);
    EXPECT_TRUE(player().isRotating());
    auto first = mixer->last();
    EXPECT_EQ(player().rotationElement(), player().element("MUSIC_INGAME_1"));
    EXPECT_EQ(mixer->at(first).startMs, 50);

    end(first); // r = 0.2 -> the first entry
    auto second = mixer->last();
    ASSERT_NE(second, first);
    EXPECT_EQ(player().rotationElement(), player().element("MUSIC_BATTLE"));
    EXPECT_EQ(mixer->at(second).startMs, 50);

    end(second); // r = 0.95 is beyond the weights' sum of 0.9: nothing plays
    EXPECT_EQ(mixer->last(), second);
    EXPECT_EQ(player().rotationElement(), nullptr);
    // The rotation counts as on although no element is left, so isRotating() alone does not tell
    // whether a track is heard.
    EXPECT_TRUE(player().isRotating());
}

TEST_F(MediaPlayerTest, RestartingOrStoppingTheRotationStopsItsElement) {
    MediaPlayer::Weights one;
    one["MUSIC_INGAME_1"] = 1;
    player().loopBetween(one);
    const auto first = mixer->last();
    // Starting again ends the running track first; otherwise both would sound at once.
    player().loopBetween(one);
    EXPECT_FALSE(mixer->at(first).playing);
    const auto second = mixer->last();
    EXPECT_TRUE(mixer->at(second).playing);

    player().stopLoopBetween();
    EXPECT_FALSE(player().isRotating());
    EXPECT_FALSE(mixer->at(second).playing);
    EXPECT_FALSE(player().element("MUSIC_INGAME_1")->get_isPlaying());

    // With the single battle entry the track plays again and again.
    player().loopBetween(one);
    for (int i = 0; i < 3; ++i)
        end(mixer->last());
    EXPECT_EQ(mixer->playingCount(), 1);
    // Two starts from the first half, one from the last loopBetween and three restarts after an
    // ended track make six.
    EXPECT_EQ(mixer->order.size(), 6u);
}

// A prepared track is decoded once, ahead of its play, which takes that decode; a missing prepared
// file is traced when the play that needs it runs.
TEST_F(MediaPlayerTest, APreparedTrackIsDecodedOnceAndPlayedFromThere) {
    player().prepare("MUSIC_STRATEGIC");
    ASSERT_NE(player().play("MUSIC_STRATEGIC"), nullptr);
    ASSERT_EQ(mixer->loads.size(), 1u);
    EXPECT_TRUE(mixer->at(mixer->last()).music);
    EXPECT_EQ(mixer->lastFile(), "Strategic.mp3");

    mixer->missing = "Battle.mp3";
    platform::TraceCapture traces;
    player().prepare("MUSIC_BATTLE");
    EXPECT_FALSE(traces.contains("Battle.mp3"));
    player().play("MUSIC_BATTLE");
    EXPECT_TRUE(traces.contains("Battle.mp3"));
    // One load is Strategic.mp3, the other the failed attempt made by prepare. The play reports
    // that failure without trying the file again.
    EXPECT_EQ(mixer->loads.size(), 2u);
}
