#pragma once

#include "core/replies/PetReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

/// Fetches the wild pet that appears next.
class PetGenerateRepository : public RepositoryBase {
 public:
  static constexpr char urlGeneratePet[] = "/Pets/PetGenerate";
  static inline Ref<PetGenerateRepository> Instance;

  /// Empty until the first reply.
  static const PetWaiting& WildPet() { return Instance->response.data; }

  Ref<ClaimStatusPopup> claimStatusPopup;
  /// The wild pet that the server sent last.
  PetGenerateListResponse response;
  /// Counts a request until the server has sent its pet.
  int requestsUnderWay = 0;

  Routine PostGeneratePet();

  void Awake() override { Instance = this; }
};

}  // namespace wyldra
