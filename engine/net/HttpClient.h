#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpRequestScope.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// Asynchronous HTTP(S) on libcurl's multi interface, driven from the frame loop:
// send() only queues, poll() moves the transfers on without blocking and runs
// the callbacks of the finished ones, so every callback runs on the thread that
// polls. Certificates are always checked for HTTPS; only http and https URLs
// are fetched, and redirects are not followed.
class HttpClient {
 public:
  static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10000};
  static constexpr std::chrono::milliseconds kDefaultTotalTimeout{30000};

  // The client the game uses, polled at the start of every frame the director plays.
  static HttpClient* getInstance();

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Apply to requests sent afterwards. The total timeout covers the whole
  // transfer, connecting included.
  void setConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
  void setTotalTimeout(std::chrono::milliseconds timeout) { totalTimeout_ = timeout; }
  std::chrono::milliseconds connectTimeout() const { return connectTimeout_; }
  std::chrono::milliseconds totalTimeout() const { return totalTimeout_; }
  // The certificates (PEM) HTTPS servers are checked against; empty, the system's bundle. A phone has no
  // bundle libcurl could find, so its app hands one over (CaBundle.h).
  void setCaBundle(std::string pem) { caBundle_ = std::move(pem); }

  // Starts the request and returns at once. Its callback runs from a later
  // poll(), never from inside send(), and only while `owner` lives.
  void send(const HttpRequest& request, const HttpRequestScope& owner);

  // One step of every transfer, then the callbacks of those that finished; while background
  // work is awaited (BackgroundWork.h), every transfer is seen to its end first.
  // Called once a frame (the shared client by the director); a call from inside
  // a callback does nothing.
  void poll();

  // Requests sent and not yet delivered or dropped.
  size_t pendingCount() const;

 private:
  // The libcurl side (the multi handle and the transfers in it), kept in the .cpp.
  struct Transfers;

  void dropOrphans();
  void collectFinished();

  std::unique_ptr<Transfers> transfers_;
  std::chrono::milliseconds connectTimeout_ = kDefaultConnectTimeout;
  std::chrono::milliseconds totalTimeout_ = kDefaultTotalTimeout;
  std::string caBundle_;
  bool polling_ = false;
};

}  // namespace engine
