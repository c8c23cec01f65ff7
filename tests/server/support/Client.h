#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace httplib {
class Client;
}

namespace wyldra::server::test {

using Json = nlohmann::json;
using Moment = std::chrono::system_clock::time_point;

/// Where a server is, and what a client must share with it.
struct Address {
  std::string rootUrl;
  std::string signingKey;
  std::function<Moment()> clock = std::chrono::system_clock::now;
};

struct Reply {
  /// The `data` of an "OK" envelope; anything else throws.
  Json Data() const;
  /// The `desc` of an "ERROR" envelope with status 200; anything else throws.
  std::string Refusal() const;

  /// 0 when no reply came.
  int status = 0;
  std::string contentType;
  std::string body;
};

/// A device talking to the server over one kept-alive connection. Targets are sent exactly as written.
class Client {
 public:
  explicit Client(Address address, std::string deviceId = "device");
  Client(Client&&) noexcept;
  ~Client();

  Reply Send(const std::string& verb, const std::string& target, const std::string& body = "");
  /// Below "/api".
  Reply Get(const std::string& target) { return Send("GET", "/api" + target); }
  Reply Post(const std::string& target, const std::string& body = "") {
    return Send("POST", "/api" + target, body);
  }

  /// The checksum of values that are already joined by "|".
  std::string Sign(const std::string& values) const;
  /// The clock's UTC time, shifted, in strftime's pattern.
  std::string Now(const std::string& pattern, std::chrono::hours shift = {}) const;

  /// Keeps the token and the player's id.
  void SignIn(int timeZone = 0);

  Json Player() { return Get("/UserInfor/UserInfor").Data(); }
  Json Pets() { return Get("/Pets/GetListPetOfUser").Data(); }
  /// An inventory entry; `quality` 0 without one.
  Json Stack(const std::string& item);
  int Count(const std::string& item) { return Stack(item)["quality"]; }
  std::string StackId(const std::string& item) { return Stack(item)["id"].dump(); }
  /// Everything that the player can see of the account, for telling that nothing changed.
  Json Belongings();

  Json GenerateWildPet();
  Reply Catch(const Json& wildPet);
  Reply Advert(int transaction, const std::string& action);
  Reply Redeem(const std::string& code) { return Post("/GiftCode/RetrieveGiftCode?code=" + code, code); }

  Address address;
  std::string deviceId;
  std::string token;
  std::string id;

 private:
  std::unique_ptr<httplib::Client> http;
};

}  // namespace wyldra::server::test
