/*
 * Tests HTTP at two levels. Small socket servers on loopback, each with its own port, check the
 * bytes on the wire and how broken connections are reported by CurlTransport. ManualTransport
 * replaces the network where timing and order matter, so a test decides when a reply arrives while
 * game time moves in frames. Finish waits for one task in real time; Begin starts a request and
 * lets its reply gather in responses.
 */
#include "platform/net/Http.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "platform/input/InputSystem.h"
#include "platform/net/CurlTransport.h"
#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"

namespace wyldra {
namespace {

using namespace std::chrono_literals;

/// Listens on a port of its own, and leaves each connection waiting in the queue: a request goes out, and
/// nothing comes back.
class Listener {
 public:
  // The port is left at 0, which makes the system pick a free one; getsockname then reads it back
  // for the address.
  Listener() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener, generic, size), 0);
    // From here on the kernel completes connections by itself, so a client can connect and send
    // although nobody calls accept.
    listen(listener, 1);
    getsockname(listener, generic, &size);
    host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }
  ~Listener() { close(listener); }

  std::string Url() const { return "http://" + host; }

  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::string host;
};

/// Takes one connection, reads up to `requestEnd` and answers with exactly the bytes it was given.
class OneShotServer : public Listener {
 public:
  // The work runs on a thread of its own, as the test's thread is busy running frames. The request
  // it read becomes the future's value.
  explicit OneShotServer(std::string answer, std::string requestEnd = "\r\n\r\n") {
    received = std::async(std::launch::async, [=, this] {
      const int peer = accept(listener, nullptr, nullptr);
      std::string request;
      for (char byte = 0; !request.ends_with(requestEnd) && read(peer, &byte, 1) == 1;) request += byte;
      // Without MSG_NOSIGNAL, a client that has already hung up would raise SIGPIPE and end the
      // whole test process.
      send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
      close(peer);
      return request;
    });
  }
  ~OneShotServer() {
    // Wakes a thread still waiting in accept when no client came; otherwise the wait below would
    // not end. The base class closes the socket only after that.
    shutdown(listener, SHUT_RDWR);
    // The future is no longer valid once a test has taken the request with get().
    if (received.valid()) received.wait();
  }

  std::future<std::string> received;
};

std::string Answer(const std::string& status, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// Answers a request for a path under "/Pets/" and keeps its connection open. Any other request is counted by
/// its first line and then met with a closed connection, as when the server acts and the line drops.
class DroppingServer : public Listener {
 public:
  // One thread serves one connection at a time: the inner loop answers requests on it until the
  // client hangs up or a request is to be dropped, and the outer loop ends when accept fails after
  // the shutdown.
  DroppingServer() {
    worker = std::thread([this] {
      for (int peer; (peer = accept(listener, nullptr, nullptr)) >= 0;) {
        for (std::string request; ReadRequest(peer, request); request.clear()) {
          const std::string line = request.substr(0, request.find("\r\n"));
          if (line.find(" /Pets/") == line.npos) {
            // The test's thread reads the same map through Seen.
            const std::lock_guard lock(guard);
            ++seen[line];
            // Leaves without an answer, straight to the close below. The request is counted first,
            // so the count is there by the time the client notices the loss.
            break;
          }
          const std::string answer =
              line.find(" /Pets/Moved ") == line.npos
                  ? Answer("200 OK", "pets")
                  : "HTTP/1.1 302 Found\r\nLocation: /Pets/Here\r\nContent-Length: 0\r\n\r\n";
          send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        close(peer);
      }
    });
  }
  ~DroppingServer() {
    // The shutdown has to come before the join, because it is what makes accept fail and the
    // worker finish.
    shutdown(listener, SHUT_RDWR);
    worker.join();
  }

  int Seen(const std::string& line) {
    const std::lock_guard lock(guard);
    return seen[line];
  }

 private:
  /// The head, then as many body bytes as it announces.
  static bool ReadRequest(int peer, std::string& request) {
    for (char byte = 0; !request.ends_with("\r\n\r\n");) {
      // The client closed the connection, between two requests or within a head.
      if (read(peer, &byte, 1) != 1) return false;
      request += byte;
    }
    const std::size_t length = request.find("Content-Length: ");
    // The searched text is 16 characters long, and stoul stops at the line end after the digits.
    // Without the header the body counts as empty.
    std::size_t body = length == request.npos ? 0 : std::stoul(request.substr(length + 16));
    for (char byte = 0; body > 0 && read(peer, &byte, 1) == 1; --body) request += byte;
    return true;
  }

  std::mutex guard;
  std::map<std::string, int> seen;
  std::thread worker;
};

/// Answers only when the test does.
struct ManualTransport : HttpTransport {
  // Keeps a pointer and does not own the exchange. A test replies by setting its response; Cancel
  // takes the pointer out of the list again.
  void Start(HttpExchange& exchange) override { open.push_back(&exchange); }
  void Cancel(HttpExchange& exchange) override { std::erase(open, &exchange); }
  bool Poll(std::chrono::milliseconds) override { return false; }

  std::vector<HttpExchange*> open;
};

class HttpTest : public testing::Test {
 protected:
  // The task is taken by value, so it lives in the coroutine's own frame; the vector is only
  // referred to.
  template <class T>
  static Routine Collect(Task<T> task, std::vector<T>& results) {
    T result = co_await std::move(task);
    results.push_back(std::move(result));
  }

  // Runs frames until the task delivers. After 30 s without a result, at(0) throws, so a stuck
  // request fails the test and does not hang it.
  template <class T>
  T Finish(Task<T> task) {
    std::vector<T> results;
    owner.StartRoutine(Collect(std::move(task), results));
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (results.empty() && std::chrono::steady_clock::now() < deadline) {
      runtime.Frame(0.01f);
      // Gives the network real time to work, as a frame returns much faster than a reply arrives.
      std::this_thread::sleep_for(1ms);
    }
    return results.at(0);
  }

  void Begin(const std::string& url) { owner.StartRoutine(Collect(Http::Send({"GET", url}), responses)); }
  // Advances game time by 0.1 s a frame without waiting, so limits of seconds pass at once.
  void Frames(int count) {
    while (count-- > 0) runtime.Frame(0.1f);
  }

  // Declared before the runtime and so destroyed after it, because the routines refer to this
  // vector.
  std::vector<HttpResponse> responses;
  Runtime runtime;
  Component& owner = GameObject::Create("Owner").Add<Component>();
};

TEST_F(HttpTest, SendsExactlyTheGivenHeadersInOrderAndNeverThroughAProxyToLoopback) {
  // A request that obeyed this proxy would go to port 1 and not reach the server.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  // The server reads up to the end of the body, so the recorded request includes it.
  OneShotServer server(Answer("200 OK", "fine"), "the end");
  HttpRequest request("PUT", server.Url() + "/a?x=1%2C%202+3&name=é b", "the end");
  request.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer "}, {"Z", "1\r\nY: 2"}};

  EXPECT_EQ(Finish(Http::Send(request)).text, "fine");
  // Existing escapes and the plus sign stay as they are, while é and the bare space are escaped.
  // The line break inside the header value is dropped, so it cannot start a header of its own. No
  // header is added besides Host and Content-Length.
  EXPECT_EQ(server.received.get(), "PUT /a?x=1%2C%202+3&name=%C3%A9%20b HTTP/1.1\r\nHost: " + server.host +
                                       "\r\nContent-Type: application/json\r\nAuthorization: Bearer \r\n"
                                       "Z: 1Y: 2\r\nContent-Length: 7\r\n\r\nthe end");
  unsetenv("http_proxy");
}

TEST_F(HttpTest, TellsHttpErrorsFromTransportErrors) {
  // Status 0 stands for a failure without a usable reply: nothing sent, 7 bytes where 50 were
  // announced, or a body one byte over the limit.
  const std::pair<std::string, int> cases[] = {
      {Answer("400 Bad Request", "no"), 400},
      {"", 0},
      {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut off", 0},
      {Answer("200 OK", std::string(CurlTransport::kMaxReplyBytes + 1, 'x')), 0},
  };
  for (const auto& [answer, status] : cases) {
    const OneShotServer server(answer);
    const HttpResponse response = Finish(Http::Send({"GET", server.Url()}));
    EXPECT_TRUE(response.Failed());
    EXPECT_EQ(response.status, status);
    EXPECT_NE(response.error, "");
  }
}

TEST_F(HttpTest, ARequestWhoseConnectionDiesBeforeItsReplyIsNeverSentAgain) {
  DroppingServer server;
  CurlTransport wire;
  // Drives the transport directly, without a runtime. The exchange is a local variable, and
  // polling goes on until it has its response or 10 s have passed.
  const auto exchange = [&](HttpRequest request) {
    HttpExchange sent{std::move(request)};
    wire.Start(sent);
    for (const auto start = std::chrono::steady_clock::now();
         !sent.response && std::chrono::steady_clock::now() - start < 10s;) {
      wire.Poll(20ms);
    }
    return sent.response.value();
  };

  for (const auto& [method, path] : {std::pair("POST", "/Shop/BuyItem?id=1"), {"GET", "/Traps/Open?id=2"}}) {
    // Leaves a connection open to be used again.
    ASSERT_EQ(exchange({"GET", server.Url() + "/Pets/GetPets"}).text, "pets");
    // libcurl by itself repeats a request on a new connection when a reused one dies before any
    // reply. A server that had already acted would then act twice, so the count must stay at 1.
    const HttpResponse lost = exchange({method, server.Url() + path, ""});
    EXPECT_TRUE(lost.IsTransportError()) << path;
    EXPECT_EQ(server.Seen(std::string(method) + " " + path + " HTTP/1.1"), 1) << path;
  }
  // A plain download still follows a redirect, which asks again by design.
  EXPECT_EQ(exchange({"GET", server.Url() + "/Pets/Moved"}).text, "pets");
}

// libcurl can also read local files through file addresses, which an address given to the game
// must not reach.
TEST_F(HttpTest, SpeaksNothingButHttp) {
  EXPECT_THAT(Finish(Http::Send({"GET", "file:///etc/passwd"})).error,
              testing::HasSubstr("Unsupported protocol"));
}

TEST_F(HttpTest, DownloadsAPictureAndRefusesAnythingElse) {
  const OneShotServer picture(Answer("200 OK", Picture(3, 2).EncodePng()));
  const TextureRef texture = Finish(Http::GetTexture(picture.Url()));
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Size(), Vec2(3, 2));

  const OneShotServer page(Answer("200 OK", "<html>"));
  // The reply is a success as far as HTTP goes; it is the body that does not decode, and the
  // texture comes back empty.
  EXPECT_FALSE(Finish(Http::GetTexture(page.Url())));
}

TEST_F(HttpTest, AHangingRequestDoesNotHoldUpLaterOnes) {
  auto& transport = runtime.Provide<HttpTransport, ManualTransport>();
  for (const char* url : {"hangs", "second", "third"}) Begin(url);
  // The third request is answered before the second, yet the responses arrive in the order in
  // which the requests began. The first stays open throughout.
  for (const int i : {2, 1}) transport.open[i]->response = {200, transport.open[i]->request.url};
  Frames(2);
  ASSERT_EQ(responses.size(), 2u);
  EXPECT_EQ(responses[0].text, "second");
  EXPECT_EQ(responses[1].text, "third");
}

TEST_F(HttpTest, TheWireGivesUpOnAServerThatNeverAnswers) {
  const Listener server;
  CurlTransport wire({.connect = 1s, .stall = 1s});
  HttpExchange exchange{{"GET", server.Url()}};
  const auto start = std::chrono::steady_clock::now();
  wire.Start(exchange);
  while (!exchange.response && std::chrono::steady_clock::now() - start < 10s) wire.Poll(20ms);
  const auto waited = std::chrono::steady_clock::now() - start;

  ASSERT_TRUE(exchange.response);
  EXPECT_TRUE(exchange.response->IsTransportError());
  EXPECT_THAT(exchange.response->error, testing::HasSubstr("Timeout"));
  // Connecting succeeds at once, so it is the stall limit of 1 s that ends the exchange.
  EXPECT_GT(waited, 900ms);
  EXPECT_LT(waited, 3s);
}

TEST_F(HttpTest, ARequestThatHearsNothingForTheLimitsFailsAsATransportError) {
  runtime.Provide<HttpLimits>(HttpLimits{.connect = 1s, .stall = 1s});
  auto& transport = runtime.Provide<HttpTransport, ManualTransport>();
  Begin("silent");
  Begin("trickling");
  Frames(15);
  // After 1.5 s both requests are still open, so silence of more than one limit's length is
  // allowed at first. These bytes restart the wait of the second request: at 2.5 s just the silent
  // one has failed, and at 4.5 s both have.
  transport.open[1]->received = 10;
  Frames(10);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_TRUE(responses[0].IsTransportError());
  EXPECT_EQ(transport.open.size(), 1u);
  Frames(20);
  ASSERT_EQ(responses.size(), 2u);
  EXPECT_THAT(transport.open, testing::IsEmpty());
}

TEST_F(HttpTest, GoingOfflineFailsRequestsOldAndNew) {
  auto& transport = runtime.Provide<HttpTransport, ManualTransport>();
  Begin("old");
  // The first request began while online and the second begins offline; neither may stay with the
  // transport.
  runtime.Get<InputSystem>().internetReachable = false;
  Begin("new");
  Frames(2);
  EXPECT_THAT(transport.open, testing::IsEmpty());
  ASSERT_EQ(responses.size(), 2u);
  EXPECT_TRUE(responses[0].IsTransportError() && responses[1].IsTransportError());
}

TEST_F(HttpTest, ARequestWhoseRoutineDiedStillLeavesButIsDroppedSoonAfter) {
  auto& transport = runtime.Provide<HttpTransport, ManualTransport>();
  Begin("abandoned");
  // The owner goes before a single frame has run, and still the request must reach the transport.
  // It is cancelled within the next 3 s of game time, and nobody receives a response.
  Destroy(owner.Object());
  Frames(2);
  EXPECT_EQ(transport.open.size(), 1u);
  Frames(30);
  EXPECT_THAT(transport.open, testing::IsEmpty());
  EXPECT_THAT(responses, testing::IsEmpty());
}

}  // namespace
}  // namespace wyldra
