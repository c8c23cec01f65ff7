#pragma once

#include "core/replies/PetReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

/// Reports a catch, and receives the caught pet with its reward.
class PetCatchRepository : public RepositoryBase {
 public:
  enum class Verdict { Awaited, Caught, Lost };

  static constexpr char urlCatchingPet[] = "/Pets/CatchPet";
  static inline Ref<PetCatchRepository> Instance;

  Ref<ClaimStatusPopup> claimStatusPopup;
  PetCatchResponse response;
  /// Of the latest report. Only when it is Caught does `response` hold that report's pet.
  Verdict verdict = Verdict::Awaited;

  Routine PostCatchingPet();

  void Awake() override { Instance = this; }

 private:
  /// Takes the pet into `response` when the server's list shows it caught. Empty when the list is not had.
  Task<std::optional<bool>> FindCaughtPet(int petWaitingId);
};

}  // namespace wyldra
