#include "catching/requests/UseIncenseRepository.h"

#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "platform/scene/Scenes.h"

namespace wyldra {

Routine UseIncenseRepository::UseIncenseAPI(int itemUserId) {
  const auto reply = co_await Post<UseIncenseRespone>(Query(urlUseIncense).Add("itemUserId", itemUserId));
  if (!reply.Check("Use incense error")) co_return;
  respone = *reply;
  // A refusal has no duration: storing it would put out an incense that still burns.
  if (respone.IsError()) co_return;
  GamePlayerPrefs::getInstant().SaveTimeUseIncense(Clock::UtcNow(), respone.data.itemTypeChild,
                                                   respone.data.durationForIncense);
  Scenes::Load(kCatchScene);
}

}  // namespace wyldra
