#include "platform/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <stdexcept>

#include "platform/text/PercentEncoding.h"

namespace wyldra {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
/// Bytes a second; a transfer slower than this for the stall limit has stopped.
constexpr long kLeastSpeed = 1;

template <auto kRelease>
struct Releaser {
  void operator()(auto* handle) const { kRelease(handle); }
};

bool IsLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, Releaser<curl_url_cleanup>> parsed(curl_url());
  char* part = nullptr;
  curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) return false;
  const std::unique_ptr<char, Releaser<curl_free>> owner(part);
  const std::string_view host = part;
  return host == "localhost" || host == "[::1]" ||
         (host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos);
}

/// One exchange on its way; leaves the multi handle when destroyed.
class Transfer {
 public:
  Transfer(CURLM* multi, HttpExchange& exchange, const HttpLimits& limits)
      : exchange(exchange), multi(multi) {
    const HttpRequest& request = exchange.request;
    const std::string url = MakeUrlSafe(request.url);
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    Set(CURLOPT_LOW_SPEED_LIMIT, kLeastSpeed);
    // The library counts this in whole seconds.
    Set(CURLOPT_LOW_SPEED_TIME,
        static_cast<long>(std::chrono::ceil<std::chrono::seconds>(limits.stall).count()));
    Set(CURLOPT_PREREQFUNCTION, &Transfer::BeforeSending);
    Set(CURLOPT_PREREQDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (IsLoopback(url)) Set(CURLOPT_PROXY, "");
    if (request.method != "GET") {
      Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      Set(CURLOPT_POSTFIELDS, request.body.c_str());
    } else if (request.headers.empty()) {
      // Only a plain download follows redirects: headers identify the player and stay with the host asked.
      Set(CURLOPT_FOLLOWLOCATION, 1L);
      Set(CURLOPT_MAXREDIRS, kMaxRedirects);
      Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    }
    for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
    // A name without a value keeps the library's own header of that name off the wire.
    AddHeader("Accept:");
    AddHeader("Expect:");
    Set(CURLOPT_HTTPHEADER, headers.get());
    curl_multi_add_handle(multi, easy.get());
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

  bool Uses(const CURL* handle) const { return easy.get() == handle; }

  void Finish(CURLcode result) {
    HttpResponse& response = exchange.response.emplace();
    if (result != CURLE_OK) {
      response.error = result == CURLE_WRITE_ERROR ? "The reply is too large"
                       : stoppedResending          ? "The connection closed before the reply"
                                                   : curl_easy_strerror(result);
      return;
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.text = std::move(received);
    if (response.IsHttpError()) response.error = "HTTP " + std::to_string(status);
  }

  HttpExchange& exchange;

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

  void AddHeader(std::string line) {
    // A token comes from outside; a line break in it must not start another header.
    std::erase_if(line, [](char byte) { return byte == '\r' || byte == '\n'; });
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  }

  /// Called each time the library is about to send the request. When a connection that it used before dies
  /// without a reply, the library sends the request once more on a new one, though the server may have acted
  /// on it already; only a redirect may bring another attempt.
  static int BeforeSending(void* transfer, char*, char*, int, int) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    long redirects = 0;
    curl_easy_getinfo(self.easy.get(), CURLINFO_REDIRECT_COUNT, &redirects);
    if (++self.attempts <= redirects + 1) return CURL_PREREQFUNC_OK;
    self.stoppedResending = true;
    return CURL_PREREQFUNC_ABORT;
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    if (self.received.size() + count > CurlTransport::kMaxReplyBytes) return 0;
    self.received.append(bytes, count);
    self.exchange.received = self.received.size();
    return count;
  }

  CURLM* multi;
  std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headers;
  std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy{curl_easy_init()};
  std::string received;
  long attempts = 0;
  bool stoppedResending = false;
};

}  // namespace

struct CurlTransport::State {
  /// True when a transfer has ended.
  bool Advance() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    const std::size_t before = transfers.size();
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
      const auto ended = std::ranges::find_if(
          transfers, [message](const Transfer& transfer) { return transfer.Uses(message->easy_handle); });
      ended->Finish(message->data.result);
      transfers.erase(ended);
    }
    return transfers.size() < before;
  }

  std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi{curl_multi_init()};
  std::list<Transfer> transfers;
};

CurlTransport::CurlTransport(HttpLimits limits) : limits(limits) {
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (started != CURLE_OK) throw std::runtime_error(curl_easy_strerror(started));
  state = std::make_unique<State>();
}

CurlTransport::~CurlTransport() = default;

void CurlTransport::Start(HttpExchange& exchange) {
  state->transfers.emplace_back(state->multi.get(), exchange, limits);
}

void CurlTransport::Cancel(HttpExchange& exchange) {
  state->transfers.remove_if(
      [&exchange](const Transfer& transfer) { return &transfer.exchange == &exchange; });
}

bool CurlTransport::Poll(std::chrono::milliseconds patience) {
  if (state->transfers.empty()) return false;
  if (!state->Advance() && patience.count() > 0) {
    curl_multi_poll(state->multi.get(), nullptr, 0, static_cast<int>(patience.count()), nullptr);
    state->Advance();
  }
  return true;
}

}  // namespace wyldra
