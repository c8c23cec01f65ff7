#pragma once

#include "core/requests/RepositoryBase.h"

namespace wyldra {

class RingCount;

/// The way out of the catch scene: it reports the rings thrown, then leads back to the hub. In the hub, with
/// no ring counter, it reports at start the rings that an earlier run threw and never reported.
class UseRingRepository : public RepositoryBase {
 public:
  static constexpr char urlUseRing[] = "/Pets/UseRing";

  Ref<RingCount> ringCount;
  Ref<ClaimStatusPopup> claimStatusPopup;

  /// Does nothing while a report is under way, since a second one would take the rings again.
  void UseRing();
  /// The report alone, for another way out. Tells whether it arrived; once it has, the rings it named no
  /// longer count as thrown, so that no later report takes them again.
  Task<bool> ReportRings();
  bool HasRingsToReport() const;

  void Start() override;

 private:
  Routine GetUseRing();
  Routine ReportEarlierRings();
  Task<bool> Report();
  /// After a report whose reply was lost: whether the server's count shows that it took the rings.
  Task<std::optional<bool>> ServerTookThem(int itemUserId, int left);

  bool isReporting = false;
};

}  // namespace wyldra
