#include "scenes/common/Sound.h"

#include "core/player/GamePlayerPrefs.h"
#include "platform/scene/Tween.h"

namespace wyldra::scenes {

namespace {

AudioSource& AddSource(GameObject& object, std::optional<art::Sfx> clip, float volume) {
  AudioSource& source = object.Add<AudioSource>();
  if (clip) source.clip = art::Sound(*clip);
  source.volume = volume;
  return source;
}

class OpeningChime : public Component {
 public:
  Ref<AudioSource> source;

  void LateUpdate() override {
    const bool isOpen = Tween::TargetScale(Object()) > 0;
    if (isOpen && !wasOpen) source->Play();
    wasOpen = isOpen;
  }

 private:
  bool wasOpen = false;
};

}  // namespace

AudioSource& AddSound(GameObject& object, std::optional<art::Sfx> clip) {
  return AddSource(object, clip, GamePlayerPrefs::getInstant().SoundVolume());
}

AudioSource& AddMusic(GameObject& object, std::optional<art::Sfx> clip) {
  AudioSource& source = AddSource(object, clip, GamePlayerPrefs::getInstant().MusicVolume());
  source.loop = true;
  return source;
}

void ChimeWhenOpened(GameObject& frame, art::Sfx clip) {
  frame.Add<OpeningChime>().source = AddSound(frame, clip);
}

}  // namespace wyldra::scenes
