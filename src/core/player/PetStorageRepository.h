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
  Task<bool> ResetPetStorageQuietly() { return Load(nullptr, petInfo); }

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  /// A null `errorMessage` tells the player nothing.
  Task<bool> Load(const char* errorMessage, Ref<PetInformationPanel> panelToRefresh);
  /// A catch whose reply and check were both lost counts once the list shows its pet.
  void SettleUnconfirmedCatch() const;

  Ref<PetInformationPanel> petInfo;
  NewestReply reloads;
};

}  // namespace wyldra
