#pragma once

#include <functional>
#include <string>

#include "engine/net/HttpRequestScope.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// Checks the installation in with the maker's check-in server once per start: it posts the app's package,
// version, OS version, language and device model (with the id the server gave at an earlier check-in),
// keeps the id the reply gives under "device_id" (a plain store entry) and tells the dialog-ads handler
// when the reply offers a dialog advertisement. Only the first accepted reply of a process counts; a
// failed check-in of any kind changes nothing and tells nobody.
//
// The server, user and password are the settings "checkin_server_url", "checkin_user" and
// "checkin_password"; the password goes only into the Authorization header, never into the log.
class RIZOD {
 public:
  static constexpr const char* kDeviceIdKey = "device_id";
  static constexpr const char* kPath = "/rizod/post/post_android.php";
  static constexpr const char* kTag = "RIZOD";

  static RIZOD* getInstance();
  // Drops a request in flight: its reply never arrives.
  static void destroyInstance();

  RIZOD(const RIZOD&) = delete;
  RIZOD& operator=(const RIZOD&) = delete;

  // Run when an accepted reply carries "DIALOGAD"; the game context points it at the ads manager.
  void setDialogAdsHandler(std::function<void()> handler) { dialogAdsHandler_ = std::move(handler); }

  // Starts the check-in unless one is in flight; returns at once.
  void logIn();
  void onHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse& response);

  bool isRequesting() const { return requesting_; }
  bool isDone() const { return done_; }

  // The form body of a check-in, values percent-encoded; the id part only for an id above 0.
  static std::string requestBody(int storedId);

 private:
  RIZOD() = default;

  bool requesting_ = false;
  bool done_ = false;
  std::function<void()> dialogAdsHandler_;
  engine::HttpRequestScope requests_;
};
