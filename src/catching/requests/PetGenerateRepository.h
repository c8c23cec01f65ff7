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
  /// The reply that arrived last, whatever its code.
  PetGenerateListResponse response;
  int requestsUnderWay = 0;

  Routine PostGeneratePet();

  void Awake() override { Instance = this; }
};

}  // namespace wyldra
