#include "catching/rings/RingCount.h"

#include "catching/CatchTutorial.h"
#include "catching/rings/UnreportedRings.h"
#include "core/player/GlobalControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"

namespace wyldra {
namespace {

constexpr float kFirstPromptSeconds = 1.5f;
constexpr float kPromptCheckSeconds = 1;
constexpr float kSecondsBetweenPrompts = 10;

}  // namespace

void RingCount::Start() {
  audioSources = {tutWalk, tutThrowStronger, tutRotatePhone};
  // Rings that an earlier visit threw and the server has not yet taken are still thrown.
  ringUsed = UnreportedRings::Load().thrown;
  if (!CatchTutorial::IsUnfinished()) return;
  Invoke(&RingCount::PlayTutWalkDelay, kFirstPromptSeconds);
  InvokeRepeating(&RingCount::PlaySoundTut, kPromptCheckSeconds, kPromptCheckSeconds);
}

void RingCount::Update() { timePlay += Time::DeltaTime(); }

void RingCount::SetRings(int itemUserId, int count) {
  id = itemUserId;
  // The server's count tells whether a report whose reply was lost was taken.
  if (UnreportedRings rings = UnreportedRings::Load(); rings.inDoubt) {
    if (count == rings.left) {
      rings.Settle(rings.thrown);
      ringUsed = 0;
    } else if (count == rings.left + rings.thrown) {
      rings.inDoubt = false;
      rings.Save();
    }
  }
  // It still holds the rings that it has not heard of.
  Restock(count - ringUsed);
}

void RingCount::AddBuyRing(int amountItem) { Restock(ringCountNumber + amountItem); }

void RingCount::SpendRing() {
  ++ringUsed;
  SetCount(ringCountNumber - 1);
  Remember();
}

void RingCount::Restock(int count) {
  SetCount(count);
  Remember();
  onRestocked.Raise();
}

void RingCount::Remember() const {
  UnreportedRings rings = UnreportedRings::Load();
  rings.itemUserId = id;
  rings.thrown = ringUsed;
  rings.left = ringCountNumber;
  rings.Save();
}

void RingCount::BuyRing() { GlobalControl::Instance->isBuyRing = true; }

void RingCount::SetCount(int count) {
  ringCountNumber = std::max(count, 0);
  ringCount->text = std::to_string(ringCountNumber);
  buttonBuyRing->SetActive(ringCountNumber == 0);
}

void RingCount::PlayTutWalkDelay() { tutWalk->Play(); }

void RingCount::PlaySoundTut() {
  if (!CatchTutorial::IsUnfinished() || timePlay <= kSecondsBetweenPrompts || isHit) return;
  indexSound = (indexSound + 1) % audioSources.size();
  audioSources[indexSound]->Play();
  timePlay = 0;
}

}  // namespace wyldra
