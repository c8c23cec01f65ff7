/*
 * Holds the names of the string tables and the English wording of fixed messages. ShowLocalized
 * takes the English text itself as the entry's key, so a text passed to it must match the key in
 * its table exactly.
 */
#pragma once

namespace wyldra {

/// The string tables.
inline constexpr char kGuiMain[] = "GUIMain";
// ShowLocalized looks in kGuiMain unless it is given another table.
inline constexpr char kGeneralText[] = "GeneralText";
inline constexpr char kTrapSceneTable[] = "TrapScene";
inline constexpr char kBattleSceneTable[] = "BattleScene";

/// The messages that the message popup shows in the player's language by itself.
inline constexpr char kServerError[] = "Server error, please try again later!";
inline constexpr char kNetworkError[] =
    "Network error, please check the network or turn the game off and on again!";
inline constexpr char kNoInternet[] =
    "No Internet connection available. Please make sure your device is connected to the internet.";
inline constexpr char kNotEnoughDiamond[] = "You have not enough diamond!";
// The amount is part of the wording here and in the next message, not filled in.
inline constexpr char kReceivedGold[] = "You have received 100 gold";
inline constexpr char kReceivedRings[] = "You have received 10 rings";
inline constexpr char kNoGiftForShare[] = "There is no gift for this share. Please share again later!";

}  // namespace wyldra
