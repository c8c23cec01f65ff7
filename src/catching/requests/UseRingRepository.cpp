#include "catching/requests/UseRingRepository.h"

#include "catching/CatchTutorial.h"
#include "catching/rings/RingCount.h"
#include "core/SceneNames.h"
#include "platform/Log.h"
#include "platform/scene/Scenes.h"

namespace wyldra {

void UseRingRepository::UseRing() { StartRoutine(GetUseRing()); }

Task<bool> UseRingRepository::ReportRings() {
  if (isReporting) co_return false;
  isReporting = true;
  const int thrown = ringCount->ringUsed;
  const Query query = Query(urlUseRing).Add("quanlity", thrown).Add("itemUserId", ringCount->id);
  Log::Info(query.Parameters());
  const RawOutcome outcome = co_await Send(Verb::Post, query);
  isReporting = false;
  if (outcome.ReportFailure("error", claimStatusPopup)) co_return false;
  ringCount->ringUsed -= thrown;
  co_return true;
}

bool UseRingRepository::HasRingsToReport() const { return ringCount->ringUsed > 0; }

Routine UseRingRepository::GetUseRing() {
  const bool reported = co_await ReportRings();
  if (!reported) co_return;
  CatchTutorial::Finish();
  Banner::Remove();
  Scenes::Load(kLoadingScene);
}

}  // namespace wyldra
