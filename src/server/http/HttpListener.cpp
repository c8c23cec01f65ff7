#include "server/http/HttpListener.h"

#include <httplib.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

namespace wyldra::server {
namespace {

/// Each has a thread of its own, and the game keeps its connection alive.
constexpr std::size_t kMostConnections = 512;
constexpr std::size_t kLargestBodyBytes = 16 << 10;
/// Well above the largest body, so that a caller who overdoes it is still told so.
constexpr std::uint64_t kLargestRequestBytes = 2 << 20;
constexpr int kIdleMilliseconds = 120'000;
/// How long the rest of a body refused for its length is awaited, a block at a time, before the line closes.
constexpr int kDrainMilliseconds = 100;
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

/// The length of the body, or none when a length is not a plain count of bytes, or two lengths differ.
/// httplib would read "-1" or a count too large to hold as the largest number, and "12abc" as 12, and then
/// wait for that body.
std::optional<std::uint64_t> BodyLength(const httplib::Request& request) {
  std::optional<std::uint64_t> length;
  const auto [first, last] = request.headers.equal_range("Content-Length");
  for (auto header = first; header != last; ++header) {
    const std::string& text = header->second;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (length && *length != value) return std::nullopt;
    length = value;
  }
  return length.value_or(0);
}

/// Whether waiting up to `milliseconds` finds the socket ready for the given poll events.
bool Ready(int socket, short events, int milliseconds) {
  pollfd watched{.fd = socket, .events = events};
  int ready = 0;
  do {
    ready = poll(&watched, 1, milliseconds);
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

/// A connection's bytes, read ahead in blocks. The block outlives each request, since a caller may send
/// the next request before the reply to this one, and its start then comes in the same block.
class SocketStream : public httplib::Stream {
 public:
  SocketStream(int socket, int readMilliseconds, int writeMilliseconds)
      : handle(socket), readMilliseconds(readMilliseconds), writeMilliseconds(writeMilliseconds) {}

  /// Whether a further request has begun, waiting up to `milliseconds` for its first byte.
  bool Await(int milliseconds) const { return next < end || Ready(handle, POLLIN, milliseconds); }

  ssize_t read(char* bytes, std::size_t size) override {
    if (next == end) {
      if (size >= block.size()) return Receive(bytes, size);
      const ssize_t received = Receive(block.data(), block.size());
      if (received <= 0) return received;
      next = 0;
      end = static_cast<std::size_t>(received);
    }
    const std::size_t taken = std::min(size, end - next);
    std::copy_n(block.data() + next, taken, bytes);
    next += taken;
    return static_cast<ssize_t>(taken);
  }

  ssize_t write(const char* bytes, std::size_t size) override {
    if (!is_writable()) return -1;
    ssize_t sent = 0;
    do {
      sent = send(handle, bytes, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
  }

  bool is_readable() const override { return next < end || Ready(handle, POLLIN, readMilliseconds); }
  bool is_writable() const override { return Ready(handle, POLLOUT, writeMilliseconds); }
  // Nothing here asks where a request came from.
  void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
  void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
  socket_t socket() const override { return handle; }

 private:
  ssize_t Receive(char* bytes, std::size_t size) const {
    if (!is_readable()) return -1;
    ssize_t received = 0;
    do {
      received = recv(handle, bytes, size, 0);
    } while (received < 0 && errno == EINTR);
    return received;
  }

  const int handle;
  const int readMilliseconds;
  const int writeMilliseconds;
  std::array<char, 4096> block{};
  std::size_t next = 0;
  std::size_t end = 0;
};

/// One request's share of a connection: it is cut off once it has grown too long, since httplib would
/// collect an endless line or endless headers, and it counts what it has read, so that the connection can
/// tell whether the request ended where it said it would.
class RequestStream : public httplib::Stream {
 public:
  explicit RequestStream(Stream& inner) : inner(inner) {}

  std::uint64_t Taken() const { return taken; }

  ssize_t read(char* bytes, std::size_t size) override {
    if (taken >= kLargestRequestBytes) return -1;
    const ssize_t received = inner.read(bytes, size);
    if (received > 0) taken += static_cast<std::uint64_t>(received);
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
  std::uint64_t taken = 0;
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
    // Answered at once, before httplib waits for a body of that length. A body longer than a request may
    // grow would never be read whole, so it is not waited for either.
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
      const std::optional<std::uint64_t> length = BodyLength(request);
      if (length && *length <= kLargestRequestBytes) return HandlerResponse::Unhandled;
      response.status = length ? 413 : 400;
      return HandlerResponse::Handled;
    });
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
    SocketStream stream(socket, static_cast<int>(read_timeout_sec_ * 1000 + read_timeout_usec_ / 1000),
                        static_cast<int>(write_timeout_sec_ * 1000 + write_timeout_usec_ / 1000));
    bool closed = false;
    bool bodyRefused = false;
    while (!closed && stream.Await(kIdleMilliseconds) && ServeOne(stream, closed, bodyRefused)) {
    }
    // A caller still sending the body would meet a reset rather than the refusal, so what comes at once is
    // taken first, up to the most that a request may hold.
    if (bodyRefused) Drain(stream);
  }

  static void Drain(SocketStream& stream) {
    std::array<char, 4096> bytes{};
    for (std::uint64_t taken = 0; taken < kLargestRequestBytes && stream.Await(kDrainMilliseconds);) {
      const ssize_t received = stream.read(bytes.data(), bytes.size());
      if (received <= 0) return;
      taken += static_cast<std::uint64_t>(received);
    }
  }

  /// Answers the next request, in the order that the requests came. Whether the connection can go on:
  /// only when this request ended where it said it would, so that the next one starts on its first byte.
  bool ServeOne(httplib::Stream& stream, bool& closed, bool& bodyRefused) {
    RequestStream request(stream);
    std::optional<std::uint64_t> end;
    bool last = true;
    const auto prepare = [&](httplib::Request& parsed) {
      Simplify(parsed);
      const std::optional<std::uint64_t> length = BodyLength(parsed);
      // httplib reads a body only for the verbs that carry one, and a body in chunks has no length to check.
      const bool bodyRead = parsed.method == "POST" || parsed.method == "PUT";
      bodyRefused = length && *length > kLargestRequestBytes;
      last = !length || bodyRefused || parsed.has_header("Transfer-Encoding") || (*length > 0 && !bodyRead);
      if (last) {
        parsed.headers.erase("Connection");
        parsed.set_header("Connection", "close");
      } else {
        end = request.Taken() + *length;
      }
    };
    // A request that httplib turns away before `prepare`, such as a malformed line, leaves `last` set.
    const bool answered = process_request(request, false, closed, prepare);
    return answered && !last && request.Taken() == end;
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
