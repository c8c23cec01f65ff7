#pragma once

#include "core/popups/KeptPayments.h"
#include "core/replies/AccountReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class UserLevelUpPopup;

/// Asks for the player's next level, a moment after the hub starts, when the experience is there.
class UserLevelUpRepository : public RepositoryBase {
 public:
  static inline Ref<UserLevelUpRepository> instance;

  Ref<UserLevelUpPopup> userLevelUpPopup;
  Ref<ClaimStatusPopup> claimStatusPopup;
  UserLevelUpResponse reponses;

  void CheckUserLevelUp();
  /// Asks whatever the experience.
  void UserLevelUpAPI();
  /// The reply to a request, which may have been sent from an earlier hub.
  void Receive(const Outcome<UserLevelUpResponse>& reply);
  /// Reloads the player record, and shows a level that the server has paid.
  void Show(const UserLevelUpResponse& reply);

  void Awake() override { instance = this; }
  void Start() override;

 private:
  /// A level kept for the player, once the server has named the player whose token is held.
  Routine ShowKeptOnceThePlayerIsKnown();
};

/// Sends the level-up request from an object that outlives the hub. The server pays the level as soon as the
/// request reaches it, so a hub that goes before the player has collected the level (a change of language
/// restarts it, maybe while the reply is on its way) leaves it to the next hub, which shows it.
class UserLevelUpCourier : public RepositoryBase {
 public:
  /// The one of the run, made on first use.
  static UserLevelUpCourier& Find();

  /// Unless a request is on its way already.
  void Send();
  /// A level that is paid but not yet collected, which this hub shows.
  void HandOver(UserLevelUpRepository& hub);
  /// The player has seen the level and its rewards.
  void Collected() { uncollected.SeenAll(); }

 private:
  Routine Request();

  bool onItsWay = false;
  /// The newest is the level to show.
  KeptPayments<UserLevelUpResponse> uncollected{"paidLevelUpsUncollected"};
};

}  // namespace wyldra
