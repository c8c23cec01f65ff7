#include "server/http/HttpListener.h"

#include <httplib.h>
#include <poll.h>

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace wyldra::server {
namespace {

/// httplib waits with select(), which cannot watch descriptors from 1024 on.
constexpr std::size_t kMostConnections = 512;
constexpr std::size_t kLargestBodyBytes = 16 << 10;
/// Well above the largest body, so that a caller who overdoes it is still told so.
constexpr ssize_t kLargestRequestBytes = 2 << 20;
constexpr int kIdleMilliseconds = 120'000;
constexpr std::chrono::milliseconds kAcceptRetry{10};

void TurnOn(int socket, int level, int option) {
  const int on = 1;
  setsockopt(socket, level, option, &on, sizeof on);
}

/// Keeps httplib from decoding, compressing or slicing anything on a caller's say-so.
void Simplify(httplib::Request& request) {
  for (const char* header : {"Accept-Encoding", "Content-Encoding", "Content-Type"}) {
    request.headers.erase(header);
  }
  request.ranges.clear();
  // Without a length httplib would wait for a body that is not coming.
  if (!request.has_header("Content-Length")) request.set_header("Content-Length", "0");
}

/// Cuts a request off once it has grown too long; httplib would collect an endless line or endless headers.
class BoundedStream : public httplib::Stream {
 public:
  explicit BoundedStream(Stream& inner) : inner(inner) {}

  ssize_t read(char* bytes, std::size_t size) override {
    if (allowance <= 0) return -1;
    const ssize_t received = inner.read(bytes, size);
    allowance -= received;
    return received;
  }
  ssize_t write(const char* bytes, std::size_t size) override { return inner.write(bytes, size); }
  bool is_readable() const override { return inner.is_readable(); }
  bool is_writable() const override { return inner.is_writable(); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    inner.get_remote_ip_and_port(ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    inner.get_local_ip_and_port(ip, port);
  }
  socket_t socket() const override { return inner.socket(); }

 private:
  Stream& inner;
  ssize_t allowance = kLargestRequestBytes;
};

/// Owns a socket and the thread that serves it.
class Connection {
 public:
  Connection(int accepted, std::function<void(int)> serve)
      : socket(accepted), thread([this, accepted, serve = std::move(serve)] {
          serve(accepted);
          // At once, since a caller that is still sending notices nothing short of a close.
          const std::scoped_lock lock(closing);
          close(socket.exchange(kClosed));
        }) {}

  ~Connection() {
    const std::scoped_lock lock(closing);
    if (!Finished()) shutdown(socket, SHUT_RDWR);
  }

  bool Finished() const { return socket == kClosed; }

 private:
  static constexpr int kClosed = -1;

  /// Keeps the destructor from shutting down a descriptor that has been closed and given to someone else.
  std::mutex closing;
  std::atomic<int> socket;
  std::jthread thread;
};

}  // namespace

// httplib parses and writes the messages. Its own accept loop is not used: that has a backlog of five, a
// fixed pool that kept-alive connections exhaust, and a stop that waits for them to time out.
class HttpListener::Impl : private httplib::Server {
 public:
  Impl(const std::string& host, int wantedPort, HttpListener::Handler answer) : answer(std::move(answer)) {
    Route();
    // The default, SO_REUSEPORT, would let two servers share one port without a word.
    set_socket_options([](int socket) { TurnOn(socket, SOL_SOCKET, SO_REUSEADDR); });
    port = wantedPort == 0 ? bind_to_any_port(host) : bind_to_port(host, wantedPort) ? wantedPort : -1;
    if (port < 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(wantedPort));
    ::listen(svr_sock_, SOMAXCONN);
    acceptor = std::thread([this] { Accept(); });
  }

  ~Impl() override {
    stopping = true;
    shutdown(svr_sock_, SHUT_RDWR);
    acceptor.join();
    close(svr_sock_);
  }

  int Port() const { return port; }

 private:
  void Route() {
    const auto withBody = [this](const auto& request, auto& response, const httplib::ContentReader& read) {
      std::string body;
      const bool whole = read([&](const char* bytes, std::size_t size) {
        return body.append(bytes, size).size() <= kLargestBodyBytes;
      });
      if (whole) Respond(request, std::move(body), response);
    };
    set_payload_max_length(kLargestBodyBytes);
    set_keep_alive_timeout(kIdleMilliseconds / 1000);
    set_keep_alive_max_count(std::numeric_limits<int>::max());
    Get(".*", [this](const auto& request, auto& response) { Respond(request, {}, response); });
    Post(".*", withBody);
    Put(".*", withBody);
  }

  void Respond(const httplib::Request& request, std::string body, httplib::Response& response) const {
    const HttpReply reply = answer({.verb = request.method,
                                    .path = request.path,
                                    .query = {request.params.begin(), request.params.end()},
                                    .authorization = request.get_header_value("Authorization"),
                                    .body = std::move(body)});
    response.status = static_cast<int>(reply.status);
    response.set_content(reply.body, reply.contentType);
  }

  void Accept() {
    std::list<Connection> connections;
    while (!stopping) {
      const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
      connections.remove_if([](const Connection& connection) { return connection.Finished(); });
      if (socket < 0) {
        if (!stopping) std::this_thread::sleep_for(kAcceptRetry);
      } else if (!Admit(socket, connections)) {
        close(socket);
      }
    }
  }

  bool Admit(int socket, std::list<Connection>& connections) try {
    if (connections.size() >= kMostConnections) return false;
    connections.emplace_back(socket, [this](int accepted) { Serve(accepted); });
    return true;
  } catch (const std::system_error&) {
    return false;  // The system has no thread to spare.
  }

  void Serve(int socket) {
    // A reply leaves in two writes; Nagle's algorithm would hold the second back for 40 ms.
    TurnOn(socket, IPPROTO_TCP, TCP_NODELAY);
    bool closed = false;
    const auto serveOne = [&](httplib::Stream& stream) {
      BoundedStream bounded(stream);
      return process_request(bounded, false, closed, Simplify);
    };
    pollfd incoming{.fd = socket, .events = POLLIN};
    while (!closed && poll(&incoming, 1, kIdleMilliseconds) > 0 &&
           httplib::detail::process_client_socket(socket, read_timeout_sec_, 0, write_timeout_sec_, 0,
                                                  serveOne)) {
    }
  }

  const HttpListener::Handler answer;
  int port = 0;
  std::atomic<bool> stopping = false;
  std::thread acceptor;
};

HttpListener::HttpListener(const std::string& host, int port, Handler handler)
    : impl(std::make_unique<Impl>(host, port, std::move(handler))) {}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const { return impl->Port(); }

}  // namespace wyldra::server
