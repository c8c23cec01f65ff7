#pragma once

namespace wyldra {

/// The rings thrown that the server has not yet taken. They are kept with the stored preferences as soon as
/// they are thrown, so that a game that is killed before it leaves the catch scene reports them at its next
/// start instead of giving them back.
struct UnreportedRings {
  /// The player's copy of the ring item, which the report names.
  int itemUserId = 0;
  int thrown = 0;
  /// The rings that the server holds once it has taken those thrown; a reply lost on the way is settled by
  /// comparing the server's count with it, so that no report is taken twice.
  int left = 0;
  /// A report may have reached the server without its reply reaching the game.
  bool inDoubt = false;
  /// They are kept for the player who threw them, and read as none for another player who signs in on the
  /// phone, so that they are never taken from that player's stack; they wait aside for the thrower's return.
  static UnreportedRings Load();
  /// Forgets the record once nothing thrown is left to report.
  void Save() const;
  /// The server has taken `taken` of those thrown.
  void Settle(int taken);
};

}  // namespace wyldra
