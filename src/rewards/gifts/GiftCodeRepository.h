#pragma once

#include "core/replies/RewardReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class GiftCodePopupManager;

class GiftCodeRepository : public RepositoryBase {
 public:
  static constexpr char urlGiftCode[] = "/GiftCode/RetrieveGiftCode";

  GiftCodeResponse response;

  /// Redeems the code, and has the popup manager show how that went.
  Routine PostGiftCode(std::string giftcode);

  void Start() override;

 private:
  Ref<GiftCodePopupManager> giftcodePopUpManager;
};

}  // namespace wyldra
