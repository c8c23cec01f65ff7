#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Sandbox.h"

namespace wyldra::test {

/// Every way that a request can fail, as the game meets it.
enum class Mishap {
  RefusedWithReason,     // code "ERROR" with a `desc`
  RefusedWithoutReason,  // code "ERROR" with a blank `desc`
  ServerFailed,          // HTTP 500
  Damaged,               // a reply cut short, which is not JSON
  Dropped,               // a transport error before the server saw it
  Stalled,               // no reply at all, until the game gives up
  LostAfterActing,       // the server acted, and its reply was lost
  Offline,               // the phone has no network
};
inline constexpr Mishap kEveryMishap[] = {Mishap::RefusedWithReason, Mishap::RefusedWithoutReason,
                                          Mishap::ServerFailed,      Mishap::Damaged,
                                          Mishap::Dropped,           Mishap::Stalled,
                                          Mishap::LostAfterActing,   Mishap::Offline};
std::string_view NameOf(Mishap mishap);

/// The reason that a refusal with a reason gives.
inline constexpr char kRefusalReason[] = "Not today, little one";

/// One endpoint of the game: a new player is brought to the moment before its request, the request meets a
/// mishap, and the player must be told once and then see what the server holds.
struct FailureRoad {
  /// A part of the URL that names the endpoint, such as "/Pets/TranferPet".
  std::string path;
  /// Names the road where two of them send to one path, from different screens; the path names it otherwise.
  std::string name;
  /// From a new install to the moment before the request. Runs on a good network.
  std::function<void(Sandbox&)> arrive;
  /// The player's action that sends the request.
  std::function<void(TestPlayer&)> send;
  /// After the message is closed, with the network whole again: what the screen shows is what the server
  /// holds, and nothing shows as done that the server did not do.
  std::function<void(TestPlayer&, Mishap)> matchesServer;
  /// The words that tell the player, where they differ from `DefaultWords`.
  std::function<std::string(Mishap)> words;
  /// Mishaps that this endpoint cannot meet; say why beside each road.
  std::vector<Mishap> cannotMeet;
};

/// An area adds its roads at static initialisation: `const bool added = AddFailureRoads({...});`.
bool AddFailureRoads(std::vector<FailureRoad> roads);
const std::vector<FailureRoad>& FailureRoads();

/// Sets the network so that the requests whose URL holds `path` meet `mishap`.
void Arrange(TestPlayer& player, const std::string& path, Mishap mishap);
/// Undoes `Arrange`: the network is whole again and the requests held go on.
void Mend(TestPlayer& player);
/// What the player is told of `mishap` when the endpoint has no words of its own.
std::string DefaultWords(Mishap mishap);

}  // namespace wyldra::test
