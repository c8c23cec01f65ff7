/*
 * Plays a sound and makes the counters swell when the player's gold or diamonds change, by
 * comparing balances every frame.
 */
#include "platform/scene/Tween.h"
#include "scenes/common/Sound.h"
#include "scenes/hub/shops/Shops.h"

namespace wyldra::scenes {

namespace {

constexpr float kSwell = 1.3f;
constexpr float kSettleSeconds = 0.7f;

class WalletJingle : public Component {
 public:
  Ref<UserInforRepository> player;
  Ref<AudioSource> coins;

  void LateUpdate() override {
    Follow(gold, player->userInfor->gold, player->gold);
    Follow(diamonds, player->userInfor->diamond, player->diamond);
  }

 private:
  void Follow(std::optional<double>& known, double balance, const std::vector<Ref<Text>>& labels) {
    // Stores the new balance and compares it with the old one. The first call finds nothing
    // stored, falls back to the balance itself and stays silent. Later, 100 turning to 150
    // compares 100 with 150 and goes on.
    if (std::exchange(known, balance).value_or(balance) == balance) return;
    coins->Play();
    for (const Ref<Text>& label : labels) {
      GameObject& counter = *label->Object().Parent();
      // Jumps to full swell at once; the tween then shrinks it back to 1.
      Tween::SetScale(counter, kSwell);
      Tween::Scale(counter, 1, kSettleSeconds, Ease::OutExpo);
    }
  }

  std::optional<double> gold, diamonds;
};

}  // namespace

void AddWalletJingle(Hub& hub) {
  WalletJingle& jingle = GameObject::Create("WalletJingle").Add<WalletJingle>();
  jingle.player = hub.player;
  jingle.coins = AddSound(jingle.Object(), art::Sfx::Coin);
}

}  // namespace wyldra::scenes
