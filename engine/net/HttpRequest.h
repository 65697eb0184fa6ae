#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

// One request for the HTTP client: a plain value, so a prepared request can be
// kept and sent again as often as needed.
class HttpRequest {
 public:
  enum class Type { Get, Post };

  // A reply may grow to this by default: more than any page, picture or list the game asks for.
  static constexpr size_t kDefaultMaxReplyBytes = 4 * 1024 * 1024;

  // Runs on the main thread from HttpClient::poll(), once per send, for failures too.
  using Callback = std::function<void(HttpClient* client, const HttpResponse& response)>;

  HttpRequest() = default;
  HttpRequest(Type type, std::string url) : type_(type), url_(std::move(url)) {}

  void setType(Type type) { type_ = type; }
  Type type() const { return type_; }

  void setUrl(std::string url) { url_ = std::move(url); }
  const std::string& url() const { return url_; }

  // A free label the callback can tell replies apart by ("Timestamp", "RIZOD").
  void setTag(std::string tag) { tag_ = std::move(tag); }
  const std::string& tag() const { return tag_; }

  // Whole header lines: "Authorization: Basic ...".
  void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
  const std::vector<std::string>& headers() const { return headers_; }

  // The POST body, sent as it is; build form bodies with FormBody so values are encoded.
  void setBody(std::string body) { body_ = std::move(body); }
  const std::string& body() const { return body_; }

  // A reply longer than this ends the request as a failure (HttpResponse::Failure::TooLarge), so a server
  // that never stops sending cannot fill the memory.
  void setMaxReplyBytes(size_t bytes) { maxReplyBytes_ = bytes; }
  size_t maxReplyBytes() const { return maxReplyBytes_; }

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  const Callback& callback() const { return callback_; }

 private:
  Type type_ = Type::Get;
  std::string url_;
  std::string tag_;
  std::vector<std::string> headers_;
  std::string body_;
  size_t maxReplyBytes_ = kDefaultMaxReplyBytes;
  Callback callback_;
};

}  // namespace engine
