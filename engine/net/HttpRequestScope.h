#pragma once

#include <memory>

namespace engine {

// Ties requests to the lifetime of whoever sent them. An owner keeps a scope as
// a member and passes it to HttpClient::send(); once the scope is gone (or
// cancelAll() ran) the client drops those requests and their callbacks never
// run, so a reply can never reach an owner that no longer exists.
//
// The client holds only a weak reference to the scope, so the two may be
// destroyed in either order.
class HttpRequestScope {
 public:
  HttpRequestScope() = default;
  HttpRequestScope(const HttpRequestScope&) = delete;
  HttpRequestScope& operator=(const HttpRequestScope&) = delete;

  // Drops every request sent so far; later sends are unaffected.
  void cancelAll() { alive_ = std::make_shared<Alive>(); }

  std::weak_ptr<const void> token() const { return alive_; }

 private:
  struct Alive {};
  std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
};

}  // namespace engine
