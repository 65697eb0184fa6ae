#pragma once

#include <string>

#include "engine/net/HttpRequestScope.h"

namespace engine {
class HttpResponse;
}
class TimeServerListener;

// Fetches a timestamp from the time server with an HTTP GET and passes it to a listener. The server's
// address is the "time_server_url" setting until setServer() replaces it; while it is empty,
// refreshing does nothing.
class TimeManager {
 public:
  static constexpr const char* kRequestTag = "Timestamp";

  static TimeManager* getInstance();
  static void destroyInstance();

  TimeManager(const TimeManager&) = delete;
  TimeManager& operator=(const TimeManager&) = delete;

  void setServer(const std::string& address) { server_ = address; }
  const std::string& getServer() const { return server_; }

  // The server's reply read as strtoll reads it (leading blanks and a sign allowed, anything after the
  // digits ignored) and cut to its low 32 bits; -1 when no number starts it or it overflows 64 bits.
  static int parseTimestamp(const std::string& body);

  // Sends the request and returns at once; the reply arrives from the HTTP client's poll.
  void updateTimeFromServer();

  int getTimestamp() const { return timestamp_; }
  int getDate() const { return date_; }
  int getTime() const { return time_; }

  // Not owned; null for none.
  void setServerTimeListener(TimeServerListener* listener) { listener_ = listener; }

 private:
  TimeManager();
  void onTimestampReply(const engine::HttpResponse& response);

  std::string server_;
  int timestamp_ = 0;
  int date_ = 0;
  int time_ = 0;
  TimeServerListener* listener_ = nullptr;
  // Replies to a manager that was destroyed are dropped.
  engine::HttpRequestScope requests_;
};
