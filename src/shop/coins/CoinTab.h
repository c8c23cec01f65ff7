#pragma once

namespace wyldra {

/// The tabs of the coin shop and of the gem and gold panel, in the order of their highlights.
enum CoinTab { kAllTab, kGoldTab, kDiamondTab };

}  // namespace wyldra
