#pragma once

namespace wyldra {

inline constexpr char kLoadingScene[] = "LoadingScene";
inline constexpr char kMainScene[] = "MainScene";
inline constexpr char kCatchScene[] = "CatchingPetScene";
inline constexpr char kTrapScene[] = "PlaceTrapScene";
inline constexpr char kPlayScene[] = "PlayWithPets";
inline constexpr char kBattleScene[] = "BattleScene";
inline constexpr char kRacingScene[] = "RacingScene";

/// The object that carries a scene's managers, which others look up by this name.
inline constexpr char kGameManager[] = "GameManager";

}  // namespace wyldra
