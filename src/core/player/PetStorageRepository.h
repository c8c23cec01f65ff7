#pragma once

#include "core/Features.h"
#include "core/replies/PetReplies.h"
#include "core/requests/NewestReply.h"
#include "core/requests/RepositoryBase.h"
#include "platform/scene/Event.h"

namespace wyldra {

/// Holds the pets that the player owns, and loads them when it starts.
class PetStorageRepository : public RepositoryBase {
 public:
  static constexpr char urlPetStorage[] = "/Pets/GetListPetOfUser";
  static inline Ref<PetStorageRepository> Instance;

  Ref<ClaimStatusPopup> claimStatusPopup;
  /// The last reply, whatever its code.
  PetStorageListResponse response;
  /// Raised when `response` has been replaced.
  Event<> onLoaded;

  void GetPetStorage() { StartRoutine(GetPetStorageData()); }
  Routine GetPetStorageData();
  /// The play scene's reload, which also refreshes the pet information panel.
  void ResetPetStorage() { StartRoutine(ResetPetStorageData()); }
  Routine ResetPetStorageData();
  /// The same reload after a failure that the player has been told of: it tells of none of its own. Whether
  /// the list came.
  Task<bool> ResetPetStorageQuietly() { return Load(Telling::Nothing, petInfo); }
  /// The hub's reload after a failure that the player has been told of.
  void GetPetStorageQuietly() { StartRoutine(ReloadQuietly(nullptr)); }

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  /// How a failed load is told: the hub's in the words that fit it, the play scene's as the server error.
  enum class Telling { Nothing, InFittingWords, AsServerError };
  Task<bool> Load(Telling telling, Ref<PetInformationPanel> panelToRefresh);
  /// A catch whose reply and check were both lost counts once the list shows its pet.
  void SettleUnconfirmedCatch() const;
  /// The list is asked for again, quietly, once the player has closed the message that told of a failed load.
  void ReloadAfterMessage(const Ref<ClaimStatusPopup>& popup, const Ref<PetInformationPanel>& panelToRefresh);
  Routine ReloadQuietly(Ref<PetInformationPanel> panelToRefresh);

  Ref<PetInformationPanel> petInfo;
  NewestReply reloads;
};

}  // namespace wyldra
