#pragma once

#include <map>
#include <string>

namespace wyldra::server {

struct HttpRequest {
  std::string verb;
  /// Percent-decoded, like the query's values, in which "+" has become a blank.
  std::string path;
  std::map<std::string, std::string, std::less<>> query;
  std::string authorization;
  std::string body;
};

enum class HttpStatus { Ok = 200, Unauthorized = 401, NotFound = 404, WrongVerb = 405, ServerError = 500 };

struct HttpReply {
  HttpStatus status = HttpStatus::Ok;
  std::string contentType;
  std::string body;
};

}  // namespace wyldra::server
