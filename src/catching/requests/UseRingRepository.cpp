#include "catching/requests/UseRingRepository.h"

#include "catching/CatchTutorial.h"
#include "catching/rings/RingCount.h"
#include "core/SceneNames.h"
#include "platform/Log.h"
#include "platform/scene/Scenes.h"

namespace wyldra {

void UseRingRepository::UseRing() {
  if (!isReporting) StartRoutine(GetUseRing());
}

Routine UseRingRepository::GetUseRing() {
  isReporting = true;
  const Query query = Query(urlUseRing).Add("quanlity", ringCount->ringUsed).Add("itemUserId", ringCount->id);
  Log::Info(query.Parameters());
  const RawOutcome outcome = co_await Send(Verb::Post, query);
  isReporting = false;
  if (outcome.ReportFailure("error", claimStatusPopup)) co_return;
  CatchTutorial::Finish();
  Banner::Remove();
  Scenes::Load(kLoadingScene);
}

}  // namespace wyldra
