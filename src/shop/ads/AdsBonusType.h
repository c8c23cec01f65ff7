#pragma once

namespace wyldra {

/// Why a rewarded advert is shown: for the coin shop's gift, for rings, or unasked and for nothing.
enum class AdsBonusType { ViewAds = 0, Bonus20Ring = 1, AutoShow = 2 };

}  // namespace wyldra
