/*
 * Speaks the server's HTTP interface for the tests. SignIn obtains the token and player id, Send
 * attaches the token to each request, and Data or Refusal opens the reply's envelope or throws.
 * Requests that need a checksum join their values with "|" in a fixed order and pass them to Sign.
 * GenerateWildPet, Catch and Advert use the player's id there, so SignIn has to come first.
 */
#include "server/support/Client.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <csignal>
#include <iomanip>
#include <sstream>

namespace wyldra::server::test {
namespace {

// Parsing without exceptions turns a bad body into a value that is not an object, so broken
// replies, wrong codes and a status of 0 end in the same error with the body shown.
Json Envelope(const Reply& reply, const std::string& code) {
  Json envelope = Json::parse(reply.body, nullptr, false);
  if (reply.status != 200 || !envelope.is_object() || envelope["code"] != code) {
    throw std::runtime_error("expected " + code + ", got " + std::to_string(reply.status) + " " + reply.body);
  }
  return envelope;
}

}  // namespace

// The envelope is a temporary, so its data is moved out before it is destroyed. A missing member
// becomes null.
Json Reply::Data() const { return std::move(Envelope(*this, "OK")["data"]); }

std::string Reply::Refusal() const { return Envelope(*this, "ERROR")["desc"]; }

// The parameter has been moved from by the time the connection is made, hence this->address.
Client::Client(Address address, std::string deviceId)
    : address(std::move(address)),
      deviceId(std::move(deviceId)),
      http(std::make_unique<httplib::Client>(this->address.rootUrl)) {
  // Writing to a connection that the server has closed would otherwise end the whole test process.
  std::signal(SIGPIPE, SIG_IGN);
  http->set_keep_alive(true);
  http->set_tcp_nodelay(true);
  // Keeps the targets as written, so tests can tell a raw plus from %2B.
  http->set_url_encode(false);
  http->set_read_timeout(std::chrono::seconds{30});
}

// Defined here because the header merely declares httplib::Client, and the unique_ptr needs the
// complete type to destroy it.
Client::Client(Client&&) noexcept = default;

Client::~Client() = default;

Reply Client::Send(const std::string& verb, const std::string& target, const std::string& body) {
  httplib::Request request;
  request.method = verb;
  request.path = target;
  request.body = body;
  request.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token}};
  const httplib::Result result = http->send(request);
  // Without a reply the status stays 0, which Data and Refusal report as an exception.
  if (!result) return {};
  return {result->status, result->get_header_value("Content-Type"), result->body};
}

std::string Client::Sign(const std::string& values) const {
  const std::string text = values + "|" + address.signingKey;
  std::array<unsigned char, 16> digest;
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  std::ostringstream hex;
  // As an int each byte is printed as a number and not a character. The width applies to one
  // output, so it is set again each time: 10 becomes 0A.
  for (const int byte : digest)
    hex << std::hex << std::uppercase << std::setw(2) << std::setfill('0') << byte;
  return hex.str();
}

std::string Client::Now(const std::string& pattern, std::chrono::hours shift) const {
  // Uses the address's clock, so checksums that contain a date stay valid after the sandbox skips
  // time.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(address.clock() + shift);
  std::tm fields;
  return (std::ostringstream() << std::put_time(gmtime_r(&seconds, &fields), pattern.c_str())).str();
}

void Client::SignIn(int timeZone) {
  // The checksum covers the device, the UTC hour and the game type, whose 1 must match gameType.
  // The time zone is not covered.
  const Json result = Post("/Authenticate/CreatedUserGuest?deviceId=" + deviceId +
                           "&checksum=" + Sign(deviceId + "|" + Now("%d/%m/%Y %H") + "|1") +
                           "&gameType=1&timeZone=" + std::to_string(timeZone))
                          .Data()["result"];
  token = result.at("accessToken");
  id = result.at("userInfor").at("id").dump();
}

Json Client::Stack(const std::string& item) {
  for (const Json& stack : Get("/Inventory/GetItemList").Data()) {
    if (stack.at("name") == item) return stack;
  }
  // There is no id here, so StackId gives "null" for an item the player lacks.
  return {{"quality", 0}};
}

Json Client::Belongings() {
  return {{"player", Player()},
          {"pets", Pets()},
          {"items", Get("/Inventory/GetItemList").Data()},
          {"traps", Get("/LogTrap/GetTrapList").Data()},
          {"achievements", Get("/Achievement/GetAchievementUserList").Data()},
          {"battles", Post("/Battle/GetBattleSumary").Data()}};
}

Json Client::GenerateWildPet() {
  return Post("/Pets/PetGenerate?checksum=" + Sign(Now("%Y%m%d") + "|" + deviceId + "|" + id)).Data();
}

Reply Client::Catch(const Json& wildPet) {
  const std::string wildId = wildPet.at("id").dump();
  return Post("/Pets/CatchPet?petWaitingId=" + wildId +
              "&checksum=" + Sign(wildId + "|" + deviceId + "|" + id));
}

Reply Client::Advert(int transaction, const std::string& action) {
  const std::string number = std::to_string(transaction);
  return Post("/BonusAds/BonusAds?transactionId=" + number + "&actionType=" + action +
              "&checkSum=" + Sign(id + "|" + number + "|" + action));
}

}  // namespace wyldra::server::test
