#pragma once

#include <string>
#include <utility>

#include "engine/net/HttpRequest.h"

namespace engine {

// What came back for one request: built by the HTTP client, read by the callback.
class HttpResponse {
 public:
  enum class Failure {
    None,
    Connect,   // nothing answered: refused, unreachable, name not resolved
    Timeout,   // the connect or total timeout ran out
    Tls,       // the TLS handshake failed, a refused certificate included
    Status,    // the server answered with a status outside 200-299
    Other,     // a malformed URL, a protocol other than HTTP(S), a broken reply
    TooLarge,  // the reply was longer than the request's HttpRequest::maxReplyBytes()
  };

  HttpResponse(HttpRequest request, long statusCode, std::string body, Failure failure, std::string errorText)
      : request_(std::move(request)),
        statusCode_(statusCode),
        body_(std::move(body)),
        failure_(failure),
        errorText_(std::move(errorText)) {}

  const HttpRequest& request() const { return request_; }
  const std::string& tag() const { return request_.tag(); }

  // The HTTP status, or 0 when no reply came.
  long statusCode() const { return statusCode_; }

  // The reply's bytes as received (they may hold NULs); kept for error statuses too.
  const std::string& body() const { return body_; }

  // True for a complete reply with a status of 200-299.
  bool succeeded() const { return failure_ == Failure::None; }
  Failure failure() const { return failure_; }

  // Why it failed, for the log; empty on success.
  const std::string& errorText() const { return errorText_; }

 private:
  HttpRequest request_;
  long statusCode_;
  std::string body_;
  Failure failure_;
  std::string errorText_;
};

}  // namespace engine
