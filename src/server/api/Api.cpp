/*
 * Turns a request into a reply: the path picks a route, the route's endpoint computes the data,
 * and an envelope with a code and a description wraps it as JSON. Endpoints run one at a time
 * under a mutex, each inside a database transaction that is committed only once its reply is
 * complete. Paths that match no route may still name a picture, which is served without the lock
 * or the database. Exceptions from an endpoint become error replies here, so endpoints need not
 * build any themselves.
 */
#include "server/api/Api.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "server/api/Endpoints.h"
#include "server/api/Pictures.h"
#include "server/common/Refusal.h"
#include "server/game/Accounts.h"
#include "server/store/Schema.h"

namespace wyldra::server {
namespace {

constexpr std::string_view kApiRoot = "/api";
constexpr std::string_view kBearer = "Bearer ";

// Successes and errors share this shape, so "code" tells them apart, not the HTTP status alone.
// "data" is null in an error.
HttpReply Envelope(HttpStatus status, const char* code, std::string_view description, Json data) {
  Json envelope{{"code", code}, {"text", ""}, {"msg", ""}, {"desc", description}};
  envelope["data"] = std::move(data);
  // The replace handler swaps invalid UTF-8 for the replacement character, where the default
  // handler would throw and lose the whole reply.
  return {status, "application/json; charset=utf-8",
          envelope.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

HttpReply Error(HttpStatus status, std::string_view description) {
  return Envelope(status, "ERROR", description, nullptr);
}

// Gives nothing when the header lacks the "Bearer " prefix, which is matched with its case and its
// blank.
std::optional<Id> Caller(const Game& game, std::string_view authorization) {
  if (!authorization.starts_with(kBearer)) return std::nullopt;
  return Accounts(game).WithToken(authorization.substr(kBearer.size()));
}

}  // namespace

struct Api::Route {
  std::string_view verb;
  std::string_view path;
  Json (*endpoint)(Call&);
  // True unless a route says otherwise, so a new route demands a token by default.
  bool needsToken = true;
};

const Api::Route* Api::FindRoute(std::string_view path) {
  using namespace endpoints;
  // Built once, on the first call, and never changed, so the pointers handed out stay valid and
  // threads can share them.
  static const std::vector<Route> kRoutes = {
      {"POST", "/Authenticate/CreatedUserGuest", CreatedUserGuest, false},
      {"POST", "/Authenticate/RegisterOnTheApp", RegisterOnTheApp},
      {"POST", "/Authenticate/UpdateProfile", UpdateProfile},
      {"PUT", "/UserInfor/UpdateUserName", UpdateUserName},
      {"GET", "/UserInfor/UserInfor", UserInfor},
      {"GET", "/UserInfor/UserLevelUp", UserLevelUp},
      {"POST", "/UserInfor/BonusRef", BonusRef},
      {"GET", "/UserInfor/LoginCount", LoginCount},
      {"POST", "/Game/StartGame", StartGame},
      {"POST", "/Pets/PetGenerate", PetGenerate},
      {"POST", "/Pets/CatchPet", CatchPet},
      {"POST", "/Pets/UseIncense", UseIncense},
      {"POST", "/Pets/UseRing", UseRing},
      {"GET", "/Pets/GetListPetOfUser", GetListPetOfUser},
      {"POST", "/Pets/GiveNameForPet", GiveNameForPet},
      {"POST", "/Pets/TranferPet", TranferPet},
      {"POST", "/PetUpGrade/PetsLevelUp", PetsLevelUp},
      {"POST", "/Pets/Feeding", Feeding},
      {"POST", "/Pets/PlayPests", PlayPests},
      {"GET", "/Inventory/GetItemList", GetInventory},
      {"POST", "/Battle/CreateBattle", CreateBattle},
      {"POST", "/Battle/SaveResultBattle", SaveResultBattle},
      {"POST", "/Battle/GetBattleSumary", GetBattleSumary},
      {"POST", "/LogTrap/Trapping", Trapping},
      {"GET", "/LogTrap/GetTrapList", GetTrapList},
      {"POST", "/LogTrap/TrapClaimed", TrapClaimed},
      {"GET", "/Shop/GetItemList", GetShopItems},
      {"GET", "/Shop/BuyItem", BuyItem},
      {"GET", "/Shop/GetPackageCoinList", GetPackageCoinList},
      {"GET", "/Shop/BuyCoin", BuyCoin},
      {"POST", "/BonusAds/BonusAds", BonusAds},
      {"GET", "/AttendanceRewards/GetList", GetAttendanceList},
      {"POST", "/AttendanceRewards/GetLogReward", GetLogReward},
      {"POST", "/AttendanceRewards/Claim", ClaimAttendance},
      {"GET", "/Event/GetListEventToday", GetListEventToday},
      {"POST", "/GiftCode/RetrieveGiftCode", RetrieveGiftCode},
      {"GET", "/Achievement/GetAchievementUserList", GetAchievementUserList},
  };
  // The table's paths leave out the root: "/api/Shop/BuyItem" is looked up as "/Shop/BuyItem".
  return path.starts_with(kApiRoot) ? FindBy(kRoutes, &Route::path, path.substr(kApiRoot.size())) : nullptr;
}

Api::Api(const Options& options)
    : options(options), world(World::Load(options.worldDir)), database(options.dataDir / "server.sqlite") {
  PrepareSchema(database, std::chrono::floor<std::chrono::seconds>(options.clock()));
}

HttpReply Api::Answer(const HttpRequest& request) {
  const Route* route = FindRoute(request.path);
  if (route == nullptr) {
    auto picture = request.verb == "GET" ? ServePicture(options.worldDir, request.path) : std::nullopt;
    return picture ? *std::move(picture) : Error(HttpStatus::NotFound, "No such address");
  }
  // The path is matched first, so a GET of "/api/Game/StartGame" gets "Use POST" and not "No such
  // address".
  if (request.verb != route->verb) return Error(HttpStatus::WrongVerb, "Use " + std::string(route->verb));
  try {
    return Run(*route, request);
  } catch (const Refusal& refusal) {
    // A refusal is a normal answer: status Ok with code "ERROR" and its text for the player. Other
    // exceptions go to the log, and the client sees only a general message.
    return Error(HttpStatus::Ok, refusal.what());
  } catch (const std::exception& error) {
    std::cerr << "server: " + std::string(route->path) + " failed: " + error.what() + "\n";
    return Error(HttpStatus::ServerError, "Server error");
  }
}

HttpReply Api::Run(const Route& route, const HttpRequest& request) {
  // Taken before the transaction begins, since all requests share one database object.
  const std::scoped_lock lock(turn);
  Transaction transaction(database);
  // The clock is read once, so the signature check and the game rules see the same second.
  const Game game{world, database, std::chrono::floor<std::chrono::seconds>(options.clock()), *options.seed};
  // Id 0 stands for "no player" on routes without a token. It still fills the optional, so the
  // sign-in check below lets it pass.
  const std::optional<Id> caller = route.needsToken ? Caller(game, request.authorization) : Id{0};
  if (!caller) return Error(HttpStatus::Unauthorized, "Please sign in");

  const Query query(request);
  Call call{.options = options,
            .game = game,
            .world = world,
            .query = query,
            .signature = {query, options.signingKey, game.now},
            .body = request.body,
            .player = {game, *caller}};
  // The endpoint and the JSON conversion both finish before the commit. If either throws, Commit
  // is skipped.
  HttpReply reply = Envelope(HttpStatus::Ok, "OK", "", route.endpoint(call));
  transaction.Commit();
  return reply;
}

}  // namespace wyldra::server
