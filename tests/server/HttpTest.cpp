/*
 * Checks how the server handles HTTP itself: tokens, paths, sizes, pipelined requests, doubtful
 * message ends and shutdown. Well-formed calls go through Client, while Wire and Request put raw
 * bytes on a socket for cases where the exact bytes matter. Request composes the text, Wire::Send
 * writes it, and Next cuts replies out of a buffer that carries leftover bytes from one call to
 * the next. Closed is asked after the expected replies have been taken, because bytes still in the
 * buffer make it false. Several tests compare the player's belongings before and after to prove
 * that a refused request changed nothing.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/ServerFixture.h"

namespace wyldra::server::test {
namespace {

using ServerHttp = ServerFixture;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct WireReply {
  int status = 0;
  // Keeps the line break of its last header line, but not the blank line after it.
  std::string head;
  std::string body;
};

/// A bare loopback connection to the server: bytes go out exactly as written, in one write, and replies
/// are read one at a time. Every wait gives up after two seconds, so a server that hangs fails the test.
class Wire {
 public:
  explicit Wire(const std::string& rootUrl) {
    const int port = std::stoi(rootUrl.substr(rootUrl.rfind(':') + 1));
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("cannot connect to " + rootUrl);
    }
  }
  ~Wire() { close(handle); }

  void Send(const std::string& bytes) const {
    // MSG_NOSIGNAL turns a write to a closed line into an error that the assertion reports;
    // otherwise SIGPIPE would end the whole test program.
    ASSERT_EQ(send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
  }

  /// The next reply, or none when the line closes or stays silent first.
  std::optional<WireReply> Next() {
    std::size_t headEnd = 0;
    // The buffer is searched before waiting, because an earlier read may already have brought this
    // reply in. A line closed halfway through the head gives none.
    while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
      if (!Receive()) return std::nullopt;
    }
    // In a status line such as HTTP/1.1 404 Not Found, the three digits after the first space are
    // taken.
    WireReply reply{.status = std::stoi(received.substr(received.find(' ') + 1, 3)),
                    .head = received.substr(0, headEnd + 2)};
    const std::size_t length = LengthIn(reply.head);
    while (received.size() < headEnd + 4 + length) {
      if (!Receive()) return std::nullopt;
    }
    reply.body = received.substr(headEnd + 4, length);
    // Only this reply is removed: the head, the 4 bytes that end it and the body. What follows is
    // the start of the next reply and stays.
    received.erase(0, headEnd + 4 + length);
    return reply;
  }

  /// Whether the server closed the line, with nothing left unread.
  bool Closed() { return !Receive() && closed && received.empty(); }

 private:
  // Header names may come in any case, so the copy is lowered before the search. The leading line
  // break in the pattern keeps it from matching inside another header's name, and 17 is the
  // pattern's length. Without the header the body counts as empty.
  static std::size_t LengthIn(std::string head) {
    std::ranges::transform(head, head.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const std::size_t at = head.find("\r\ncontent-length:");
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + 17));
  }

  // One wait and at most one read. Silence and errors give -1 and leave closed false, so only an
  // orderly end by the server, a read of 0 bytes, counts as closing.
  bool Receive() {
    pollfd incoming{.fd = handle, .events = POLLIN};
    std::array<char, 4096> block;
    const ssize_t size = poll(&incoming, 1, 2000) > 0 ? recv(handle, block.data(), block.size(), 0) : -1;
    closed = size == 0;
    if (size > 0) received.append(block.data(), size);
    return size > 0;
  }

  const int handle = socket(AF_INET, SOCK_STREAM, 0);
  std::string received;
  bool closed = false;
};

// A given length replaces the true one and goes in as it is, so a test can misstate it, garble it
// or, with a line break inside, send the header twice.
std::string Request(const std::string& verb, const std::string& target, const std::string& token,
                    const std::string& body = "", const std::string& length = "") {
  return verb + " " + target + " HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer " + token +
         "\r\nContent-Length: " + (length.empty() ? std::to_string(body.size()) : length) + "\r\n\r\n" + body;
}

TEST_F(ServerHttp, AMissingOrFalseTokenIsUnauthorized) {
  Client client = Guest();
  // The list is built before the loop first overwrites client.token, so its second entry is the
  // real token with one letter added.
  for (const std::string& token : {std::string(), client.token + "x", std::string(4000, 'A')}) {
    client.token = token;
    EXPECT_EQ(client.Get("/Shop/GetItemList").status, 401);
    EXPECT_EQ(client.Post("/Authenticate/RegisterOnTheApp", "{}").status, 401);
  }
}

TEST_F(ServerHttp, PicturePathsCannotLeaveTheirFolder) {
  // A real picture placed beside the folder, so a 404 for it comes from the path being refused and
  // not from a file that does not exist.
  std::filesystem::copy(options.worldDir / "pictures/meadow-festival.png", options.worldDir / "outside.png");
  Client client = Connect();
  for (const std::string& path : std::vector<std::string>{
           "/outside.png", "/pictures/../outside.png", "/pictures/%2E%2E%2Foutside.png",
           "/pictures/" + (options.worldDir / "outside.png").string(), "/pictures/../gift-codes.json%00.png",
           "/gift-codes.json", "/pictures/", "/pictures/missing.png"}) {
    EXPECT_EQ(client.Send("GET", path).status, 404) << path;
  }
}

TEST_F(ServerHttp, StrayAndOversizedRequestsAreTurnedAway) {
  Client client = Guest();
  const Json before = client.Belongings();
  EXPECT_EQ(client.Get("/AttendanceRewards/Claim").status, 405);
  EXPECT_EQ(client.Get("/" + std::string(8000, 'x')).status, 404);
  EXPECT_EQ(client.Post("/AttendanceRewards/Claim", std::string(1 << 20, 'x')).status, 413);
  // Longer than any request that is read, and still told so.
  EXPECT_EQ(client.Post("/AttendanceRewards/Claim", std::string(3 << 20, 'x')).status, 413);
  EXPECT_EQ(Guest().Get("/" + std::string(100'000, 'x')).status, 414);
  // A status of 0 means that no reply arrived, not even a refusal.
  EXPECT_EQ(Guest().Get("/" + std::string(4 << 20, 'x')).status, 0);
  EXPECT_EQ(Guest().Belongings(), before);
}

TEST_F(ServerHttp, AFailureInsideARequestUndoesIt) {
  Client client = Guest();
  const Json before = client.Belongings();
  // A purchase takes gold and adds to the inventory. The trigger breaks the inventory update, so
  // gold taken in the same request has to return.
  Sql("CREATE TRIGGER fail BEFORE UPDATE ON inventory BEGIN SELECT RAISE(ABORT, 'planned failure'); END");
  EXPECT_EQ(client.Get("/Shop/BuyItem?itemId=1").status, 500);
  EXPECT_EQ(client.Belongings(), before);
}

TEST_F(ServerHttp, EveryEndpointAnswersAnyValueWithAReasonAndNeverFails) {
  const std::pair<const char*, const char*> endpoints[] = {
      {"POST", "/Authenticate/CreatedUserGuest"}, {"POST", "/Authenticate/RegisterOnTheApp"},
      {"POST", "/Authenticate/UpdateProfile"},    {"PUT", "/UserInfor/UpdateUserName"},
      {"GET", "/UserInfor/UserInfor"},            {"GET", "/UserInfor/UserLevelUp"},
      {"POST", "/UserInfor/BonusRef"},            {"GET", "/UserInfor/LoginCount"},
      {"POST", "/Game/StartGame"},                {"POST", "/Pets/PetGenerate"},
      {"POST", "/Pets/CatchPet"},                 {"POST", "/Pets/UseIncense"},
      {"POST", "/Pets/UseRing"},                  {"GET", "/Pets/GetListPetOfUser"},
      {"POST", "/Pets/GiveNameForPet"},           {"POST", "/Pets/TranferPet"},
      {"POST", "/PetUpGrade/PetsLevelUp"},        {"POST", "/Pets/Feeding"},
      {"POST", "/Pets/PlayPests"},                {"GET", "/Inventory/GetItemList"},
      {"POST", "/Battle/CreateBattle"},           {"POST", "/Battle/SaveResultBattle"},
      {"POST", "/Battle/GetBattleSumary"},        {"POST", "/LogTrap/Trapping"},
      {"GET", "/LogTrap/GetTrapList"},            {"POST", "/LogTrap/TrapClaimed"},
      {"GET", "/Shop/GetItemList"},               {"GET", "/Shop/BuyItem"},
      {"GET", "/Shop/GetPackageCoinList"},        {"GET", "/Shop/BuyCoin"},
      {"POST", "/BonusAds/BonusAds"},             {"GET", "/AttendanceRewards/GetList"},
      {"POST", "/AttendanceRewards/GetLogReward"}, {"POST", "/AttendanceRewards/Claim"},
      {"GET", "/Event/GetListEventToday"},        {"POST", "/GiftCode/RetrieveGiftCode"},
      {"GET", "/Achievement/GetAchievementUserList"}};
  const char* keys[] = {"actionType", "age", "battleId", "battleStatus", "battleType", "checkSum", "checksum",
                        "code", "coinId", "continuousWinBattle", "date", "deviceId", "email", "fullName",
                        "gameType", "gender", "isClaimByDiamond", "isOutGame", "itemId", "itemUserId",
                        "levelOfDifficult", "logTrapId", "modeBattle", "numberPetCaught", "numberStep",
                        "petId", "petName", "petUserId", "petUserIdList", "petWaitingId", "quanlity",
                        "refCode", "sumHealthPetCompetitor", "sumHealthPetUser", "timeZone",
                        "transactionId", "userName", "version", "x", "y", "z"};
  // Limits and spellings that parsers trip over: 2147483648 is one more than a signed 32-bit
  // number holds, -9223372036854775809 one less than a signed 64-bit one, and %C3%28 is a broken
  // UTF-8 sequence.
  const std::string values[] = {"", "-1", "%2B-1", "2147483648", "-9223372036854775809", "99999999999999999999",
                                "1e999", "NaN", "0x10", "1%2C%2C2", "%00", "%FF%FE", "%C3%28", "%27%3B--",
                                "True%00", "..%2F..%2Fserver.sqlite", std::string(150, '7')};
  Client client = Guest();
  for (const std::string& value : values) {
    std::string query;
    // The keys all get the same value and go together to each endpoint, so a new parameter needs
    // only an entry in the list.
    for (const char* key : keys) query += (query.empty() ? "?" : "&") + std::string(key) + "=" + value;
    for (const auto& [verb, path] : endpoints) {
      SCOPED_TRACE(std::string(verb) + " " + path + " with " + value.substr(0, 20));
      const Reply reply = client.Send(verb, "/api" + std::string(path) + query, std::string_view(verb) == "GET" ? "" : value);
      ASSERT_EQ(reply.status, 200);
      const Json envelope = Json::parse(reply.body);
      // A refusal still has status 200 here, but it must carry a description.
      EXPECT_TRUE(envelope["code"] == "OK" || envelope["desc"] != "") << reply.body;
    }
  }
  EXPECT_NO_THROW(client.Player());
}

TEST_F(ServerHttp, RequestsSentBeforeTheFirstReplyAreEachAnsweredInTurnAndTheLineStaysOpen) {
  Client client = Guest();
  const int gold = client.Player().at("gold");
  Wire wire(client.address.rootUrl);
  const auto start = std::chrono::steady_clock::now();
  // A body between them, so that the next request must start right after it.
  wire.Send(Request("GET", "/api/UserInfor/UserInfor", client.token) +
            Request("POST", "/api/Battle/GetBattleSumary", client.token, R"({"modeBattle": 1})") +
            Request("GET", "/api/Shop/BuyItem?itemId=1", client.token) +
            Request("GET", "/pictures/missing.png", client.token) +
            Request("GET", "/api/UserInfor/UserInfor", client.token));
  std::vector<WireReply> replies;
  while (replies.size() < 5) {
    std::optional<WireReply> reply = wire.Next();
    ASSERT_TRUE(reply) << "only " << replies.size() << " replies came";
    replies.push_back(std::move(*reply));
  }
  RecordProperty("milliseconds", std::to_string(Milliseconds(std::chrono::steady_clock::now() - start).count()));
  EXPECT_EQ(Json::parse(replies[0].body)["data"]["gold"], gold);
  EXPECT_EQ(Json::parse(replies[1].body)["code"], "OK") << replies[1].body;
  EXPECT_EQ(Json::parse(replies[2].body)["code"], "OK") << replies[2].body;
  EXPECT_EQ(replies[3].status, 404);
  // The purchase came third, so less gold here than in the first reply shows that it took effect
  // between the two reads, in the order sent.
  EXPECT_LT(Json::parse(replies[4].body)["data"]["gold"], gold);
  EXPECT_EQ(client.Player().at("gold"), Json::parse(replies[4].body)["data"]["gold"]);

  wire.Send(Request("GET", "/api/Shop/GetItemList", client.token));
  const std::optional<WireReply> later = wire.Next();
  ASSERT_TRUE(later);
  EXPECT_EQ(later->status, 200);
  EXPECT_THAT(later->head, HasSubstr("Keep-Alive"));
}

TEST_F(ServerHttp, AMalformedOrHugeBodyLengthIsTurnedAwayAtOnceAndTheLineCloses) {
  Client client = Guest();
  const Json before = client.Belongings();
  // The largest unsigned 64-bit number is 18446744073709551615. The second entry exceeds it and is
  // malformed, while 12345678901234567890 fits and is merely too long. The fourth entry sends two
  // lengths that disagree.
  const std::pair<std::string, int> lengths[] = {{"-1", 400},
                                                 {"99999999999999999999", 400},
                                                 {"12abc", 400},
                                                 {"2\r\nContent-Length: 3", 400},
                                                 // Longer than any request that is read: its body is not awaited.
                                                 {"12345678901234567890", 413},
                                                 {"99999999999", 413}};
  for (const auto& [length, status] : lengths) {
    SCOPED_TRACE(length);
    Wire wire(client.address.rootUrl);
    const auto start = std::chrono::steady_clock::now();
    // Whatever follows the malformed request is never taken for a request of its own.
    wire.Send(Request("POST", "/api/AttendanceRewards/Claim", client.token, "{}", length) +
              Request("GET", "/api/Shop/BuyItem?itemId=1", client.token));
    const std::optional<WireReply> reply = wire.Next();
    RecordProperty("milliseconds " + length.substr(0, 20),
                   std::to_string(Milliseconds(std::chrono::steady_clock::now() - start).count()));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, status);
    EXPECT_THAT(reply->head, HasSubstr("Connection: close"));
    EXPECT_TRUE(wire.Closed());
  }
  EXPECT_EQ(client.Belongings(), before);
}

TEST_F(ServerHttp, ARequestWhoseEndIsInDoubtIsAnsweredAndTheLineCloses) {
  Client client = Guest();
  const Json before = client.Belongings();
  const std::string buy = Request("GET", "/api/Shop/BuyItem?itemId=1", client.token);
  // In turn: a GET with a body, a chunked body, and a request line without an HTTP version. The
  // buy is sent right behind each.
  for (const std::string& first : std::vector<std::string>{
           // httplib reads no body for a GET, so the buy inside it would pass for a request.
           Request("GET", "/api/UserInfor/UserInfor", client.token, buy),
           "POST /api/UserInfor/UserInfor HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
           "GET /api/UserInfor/UserInfor\r\n\r\n",
       }) {
    SCOPED_TRACE(first);
    Wire wire(client.address.rootUrl);
    wire.Send(first + buy);
    // Any reply will do, but only one: Closed is false if an answer to the buy follows.
    ASSERT_TRUE(wire.Next());
    EXPECT_TRUE(wire.Closed());
  }
  EXPECT_EQ(client.Belongings(), before);
}

TEST_F(ServerHttp, IdleConnectionsHoldUpNeitherOthersNorTheStop) {
  std::vector<Client> clients;
  // The clients stay in the vector, so none of them is destroyed before Stop has returned. The
  // last check shows that the server no longer answers.
  for (int i = 0; i < 100; ++i) clients.push_back(Guest());
  Stop();
  EXPECT_EQ(clients.front().Get("/UserInfor/UserInfor").status, 0);
}

}  // namespace
}  // namespace wyldra::server::test
