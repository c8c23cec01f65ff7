/*
 * Signs a device in as a guest, turns that guest into a registered account and pays referral
 * bonuses. CreatedUserGuest and RegisterOnTheApp both end in Session, which issues an access token
 * and adds the player's record. Registration keeps the same player row: it renames it and stores a
 * password hash, and the presence of that hash is what later marks the account as registered.
 */
#include "server/api/Endpoints.h"
#include "server/api/Records.h"
#include "server/common/Refusal.h"
#include "server/common/Secrets.h"
#include "server/common/Text.h"
#include "server/game/Accounts.h"

namespace wyldra::server::endpoints {
namespace {

constexpr int kGameType = 1;
constexpr int kFarthestZoneHours = 14;
constexpr std::size_t kShortestPassword = 6;

// Every call issues another token, so it belongs after the last check that can refuse the request.
Json Session(const Call& call, const Player& player) {
  const Accounts::Token token = Accounts(call.game).IssueToken(player.id);
  return {{"role", "User"},
          {"accessToken", token.text},
          // Clients store one, but renew by signing in again, so it opens nothing.
          {"refreshToken", RandomText(token.text.size())},
          {"expireAt", IsoTime(token.expiresAt)},
          {"userInfor", records::UserInfor(call.world, player)}};
}

/// The registration body. An absent or null member is an empty text or no age.
class Form {
 public:
  // With exceptions turned off, broken JSON parses to a discarded value, which is not an object
  // either, so the one test below refuses both.
  explicit Form(const std::string& body) : members(Json::parse(body, nullptr, false)) {
    if (!members.is_object()) throw Refusal("The body must be a JSON object");
  }

  std::string Text(const std::string& name) const {
    const Json* member = Find(name);
    if (member == nullptr) return {};
    if (!member->is_string()) throw Refusal(name + " must be a text");
    const auto& text = member->get_ref<const std::string&>();
    Query::CheckText(name, text);
    return text;
  }

  std::optional<int> Age() const {
    const Json* age = Find("Age");
    if (age == nullptr) return std::nullopt;
    // Negative numbers, fractions and texts are not unsigned numbers and fail first. The range is
    // tested at 64 bits, before the value is narrowed to int, so a huge number cannot wrap into a
    // valid age.
    if (!age->is_number_unsigned() || age->get<std::uint64_t>() > kOldestAge) {
      throw Refusal("Age must be a whole number from 0 to " + std::to_string(kOldestAge));
    }
    return age->get<int>();
  }

 private:
  // The pointer leads into members, so it is good only as long as the form lives.
  const Json* Find(const std::string& name) const {
    const auto member = members.find(name);
    return member == members.end() || member->is_null() ? nullptr : &*member;
  }

  const Json members;
};

// Completes a guest's account. The rename runs before the password is checked, which is sound
// because a refusal undoes the rename as well.
void Register(const Call& call, const Form& form, const Row& guest) {
  const std::string password = form.Text("Password");
  Accounts(call.game).Rename(call.player.id, form.Text("UserName"));
  // ToAscii gives one byte per character, so this counts characters and not bytes: six accented
  // letters pass although they take twelve bytes in UTF-8.
  if (ToAscii(password).size() < kShortestPassword) {
    throw Refusal("The password needs at least " + std::to_string(kShortestPassword) + " characters");
  }
  // An empty email or gender becomes NULL through nullif, and coalesce then keeps the stored
  // value. A missing age falls back to the guest's in the same way.
  call.game.database.Run(
      "UPDATE players SET password_hash = ?, email = coalesce(nullif(?, ''), email), "
      "gender = coalesce(nullif(?, ''), gender), age = ? WHERE id = ?",
      {HashPassword(password), form.Text("Email"), form.Text("GenderType"),
       form.Age().value_or(guest.Integer("age")), call.player.id});
}

}  // namespace

Json CreatedUserGuest(Call& call) {
  const std::string& deviceId = call.query.Text("deviceId");
  if (Trim(deviceId).empty()) throw Refusal("deviceId must not be empty");
  // Both bounds are the same, which leaves 1 as the only number in range.
  const auto gameType = call.query.Integer("gameType", kGameType, kGameType);
  const auto timeZone = call.query.Integer("timeZone", -kFarthestZoneHours, kFarthestZoneHours);
  call.signature.Require({deviceId, call.signature.Hour(), gameType});

  const Player player(call.game, Accounts(call.game).SignIn(deviceId, static_cast<int>(timeZone)));
  return {{"result", Session(call, player)}};
}

Json RegisterOnTheApp(Call& call) {
  const Form form(call.body);
  const Row account = call.player.Account();
  call.signature.Require({form.Text("UserName"), call.signature.Hour()});
  if (form.Text("deviceId") != account.Text("device_id")) throw Refusal("This account is another device's");

  // The same form again succeeds, so that a player whose first reply was lost is not stuck on it.
  const std::string& passwordHash = account.Text("password_hash");
  // An empty hash means that the account is still a guest's. Otherwise the form must repeat the
  // registered name and password, and nothing is written to the account's profile.
  if (passwordHash.empty()) {
    Register(call, form, account);
  } else if (Trim(form.Text("UserName")) != account.Text("user_name") ||
             !PasswordMatches(passwordHash, form.Text("Password"))) {
    throw Refusal("This device already has a registered account");
  }

  Json session = Session(call, call.player);
  // This reply's account record, unlike the player record, has the age as a text.
  Json& user = session["userInfor"];
  // The number 30 becomes the text "30".
  user["age"] = user["age"].dump();
  user["accountType"] = "Accuracy";
  return session;
}

Json BonusRef(Call& call) {
  const auto referrer = Accounts(call.game).WithRefCode(Trim(call.query.Text("refCode")));
  if (!referrer) throw Refusal("This referral code does not exist");
  if (*referrer == call.player.id) throw Refusal("You cannot use your own referral code");
  // The claim follows the checks on the code and precedes both grants, so a second attempt pays
  // neither side.
  if (!call.player.Claim("referral", "")) throw Refusal("You have already used a referral code");

  // The referrer is paid through a Player of their own; the reply mentions only the caller's
  // reward.
  Player(call.game, *referrer).Grant(call.world.players.referrer);
  call.player.Grant(call.world.players.referred);
  return records::Bonus(call.world, "Referral", call.world.players.referred);
}

}  // namespace wyldra::server::endpoints
