#pragma once

#include <cstdint>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpRequestScope.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// The time bookkeeping of the lives counter: the start of the current refill interval, and a guard against
// a device clock moved forward. At the first good reply from the maker's time server it records the
// offset between the device clock and the server for good; later replies measure how far that offset has
// moved since (cheatTime), and due times are shifted by it so a moved clock earns nothing. Times are 64-bit
// seconds on every build, so the counter runs on past 2038.
class HeartManager {
 public:
  static constexpr int kStatusReady = 0;
  static constexpr int kStatusNoInterval = 1;
  static constexpr int kStatusRequesting = 2;
  static constexpr const char* kRequestTag = "HeartManager";

  // Loads the stored times.
  HeartManager();
  HeartManager(const HeartManager&) = delete;
  HeartManager& operator=(const HeartManager&) = delete;

  // kStatusRequesting while a request is under way, else kStatusNoInterval before any interval start.
  int getStatus() const;
  void loadData();
  // Stores the interval start, and unless lastSaveOnly also the offset record.
  void saveData(bool lastSaveOnly);
  // Reads the device clock into localTime and returns it.
  std::int64_t updateCurrentTimeFromLocal();

  // Whole intervals of secondPerHeart elapsed since the interval start; 0 for an interval of 0 or below.
  int getNewHeartsCount(int secondPerHeart);
  int getNextHeartTime(int secondPerHeart);
  // Moves the interval start by count intervals; with no start yet, or both arguments negative, it
  // restarts now.
  void addLastSaveTime(int count, int secondPerHeart);
  void saveToCurrentTime() { addLastSaveTime(-1, -1); }

  void updateCurrentTimeFromServer();
  // Asks the server only while allowed.
  void updateServerTime();
  void setCanGetServerTime(bool allowed);
  // The endpoint's base address, its path, and "user:password".
  void setServerInform(const std::string& url, const std::string& path, const std::string& credentials);
  // Builds the time request from the endpoint.
  void setServerAuth();
  void onHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse& response);

  bool getCanGetServerTime() const { return canGetServerTime; }
  bool getHasTimeDiffRecord() const { return hasTimeDiffRecord; }
  std::int64_t getTimeDiff() const { return timeDiff; }
  std::int64_t getCheatTime() const { return cheatTime; }
  std::int64_t getLastSaveTime() const { return lastSaveTime; }
  std::int64_t getServerTime() const { return serverTime; }
  const engine::HttpRequest& getRequest() const { return request; }

 private:
  // Due times are shifted by cheatTime while this holds.
  bool correctsClock() const { return hasTimeDiffRecord && canGetServerTime && serverTime != 0; }

  bool canGetServerTime = false;
  bool hasTimeDiffRecord = false;
  std::int64_t timeDiff = 0;
  std::int64_t cheatTime = 0;
  std::int64_t lastSaveTime = 0;
  bool requesting = false;
  std::int64_t localTime = 0;
  std::int64_t serverTime = 0;
  std::string serverUrl;
  std::string serverPath;
  std::string credentials;
  engine::HttpRequest request;
  // Replies to a manager that is gone are dropped.
  engine::HttpRequestScope requests;
};
