/*
 * Drives AudioSource through whole game frames against a fake output that records what it is told,
 * so no sound device is needed. The fixture writes a half-second clip, and Run advances the
 * runtime in steps of a sixtieth of a second. The tests then compare the source's own state with
 * the voices and volumes the fake has noted.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "platform/audio/AudioOutput.h"
#include "platform/scene/Runtime.h"

namespace wyldra {
namespace {

struct Speaker : AudioOutput {
  void Play(VoiceId voice, const AudioClipRef&, float volume, bool) override {
    ++starts;
    volumes[voice] = volume;
  }
  // at() throws for a voice that is not playing, so a volume change sent after Stop fails the
  // test.
  void SetVolume(VoiceId voice, float volume) override { volumes.at(voice) = volume; }
  void Stop(VoiceId voice) override { volumes.erase(voice); }

  int starts = 0;
  std::map<VoiceId, float> volumes;
};

class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() {
    using namespace std::string_literals;
    // Half a second: 4000 bytes at 8000 a second.
    std::ofstream(file) << "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"s
                        << "data\xa0\x0f\0\0"s << std::string(4000, '\x80');
    source.clip = std::make_shared<AudioClip>("hush", file);
  }
  ~AudioSourceTest() override { std::filesystem::remove(file); }
  void Run(int frames) {
    for (; frames > 0; --frames) runtime.Frame(1.f / 60);
  }

  // The process id keeps test processes that run side by side from sharing a file.
  const std::string file = testing::TempDir() + "hush-" + std::to_string(getpid()) + ".wav";
  Runtime runtime;
  Speaker& speaker = runtime.Provide<AudioOutput, Speaker>();
  AudioSource& source = GameObject::Create("source").Add<AudioSource>();
};

TEST_F(AudioSourceTest, ASoundLastsItsLengthInGameTimeUnlessItLoops) {
  source.Play();
  // 29 frames are 0.483 s, just short of the clip's 0.5 s; the thirtieth reaches it.
  Run(29);
  EXPECT_TRUE(source.IsPlaying());
  Run(1);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  Run(100);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayingEveryFrameRunsOnButPlayingLaterStartsOver) {
  for (int frame = 0; frame < 10; ++frame) {
    source.Play();
    Run(1);
  }
  EXPECT_EQ(speaker.starts, 1);
  Run(5);
  source.Play();
  EXPECT_EQ(speaker.starts, 2);
  EXPECT_EQ(speaker.volumes.size(), 1);
}

TEST_F(AudioSourceTest, SoundsFollowTheVolumesAndEndWithTheirSource) {
  source.PlayOneShot(source.clip, 0.5f);
  source.volume = 0.5f;
  AudioListener::SetVolume(0.5f);
  Run(1);
  // The shot's, the source's and the listener's volumes multiply: 0.5 * 0.5 * 0.5 = 0.125. The
  // last two change after the start, so they must reach a voice that is already playing.
  EXPECT_EQ(speaker.volumes.at(1), 0.125f);
  Destroy(source.Object());
  Run(1);
  EXPECT_TRUE(speaker.volumes.empty());
}

}  // namespace
}  // namespace wyldra
