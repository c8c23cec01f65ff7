#include "server/api/Endpoints.h"
#include "server/api/Records.h"
#include "server/common/Refusal.h"
#include "server/common/Text.h"

namespace wyldra::server::endpoints {
namespace {

/// The game draws a six-digit transaction number for each advert or share, so over a long life of play a
/// number comes up again. It pays again once this has passed since it last did; a replay within it pays
/// nothing.
constexpr std::chrono::hours kAdvertReplayWindow{24};

/// The start of the event's run that is under way, if one is.
std::optional<Time> RunningSince(const Event& event, Time now) {
  if (now < event.start) return std::nullopt;
  const bool repeats = event.every.count() > 0;
  const Time start = repeats ? now - (now - event.start) % event.every : event.start;
  if (now >= start + event.length) return std::nullopt;
  return start;
}

}  // namespace

Json BonusAds(Call& call) {
  const auto transaction = call.query.Integer("transactionId");
  const std::string& action = call.query.Text("actionType");
  call.signature.Require({call.player.id, transaction, action});
  const auto advert = call.world.adverts.find(action);
  if (advert == call.world.adverts.end()) throw Refusal("No such actionType");
  if (!call.player.Claim("advert", action + " " + std::to_string(transaction), kAdvertReplayWindow)) {
    throw Refusal("This bonus has already been paid");
  }
  call.player.Grant(advert->second);
  return records::Bonus(call.world, action, advert->second);
}

Json GetListEventToday(Call& call) {
  Json events = Json::array();
  for (const Event& event : call.world.events) {
    const auto start = RunningSince(event, call.game.now);
    if (!start) continue;
    events.push_back({{"id", event.id},
                      {"name", event.name},
                      {"description", event.description},
                      {"imageStart", event.picture},
                      {"imageEnd", event.picture},
                      {"startDateShow", IsoTime(*start)},
                      {"startDate", IsoTime(*start)},
                      {"endDate", IsoTime(*start + event.length)}});
  }
  return events;
}

// Clients compare the three refusals' texts.
Json RetrieveGiftCode(Call& call) {
  const GiftCode* gift =
      FindBy(call.world.giftCodes, &GiftCode::code, AsciiUpper(Trim(call.query.Text("code"))));
  if (gift == nullptr) throw Refusal("Code does not exist");
  if (call.game.now < gift->from || call.game.now >= gift->until) throw Refusal("Not within the reward date");
  if (!call.player.Claim("gift", gift->code)) throw Refusal("Code already used");
  call.player.Grant(gift->reward);
  return records::Bonus(call.world, gift->code, gift->reward);
}

Json GetAchievementUserList(Call& call) {
  return records::ListOf(call.world.achievements, [&](const Achievement& achievement) {
    const auto value = call.player.Counter(achievement.type);
    return Json{
        {"id", achievement.id},
        {"achievementId", achievement.id},
        {"userId", call.player.id},
        {"name", achievement.name},
        {"achievementType", achievement.type},
        {"description", achievement.description},
        {"image", achievement.image},
        {"value", value},
        {"quality", std::ranges::count_if(achievement.tiers, [&](int tier) { return value >= tier; })}};
  });
}

}  // namespace wyldra::server::endpoints
