/*
 * Asks a server for a timestamp, splits the number into a date and a time part and hands them to
 * the listener. The request returns at once, and the fields change when the callback runs.
 */
#include "services/TimeManager.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "engine/base/ClearThenDelete.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "services/Settings.h"
#include "services/TimeServerListener.h"

namespace {
constexpr int kNotANumber = -1;
constexpr int kTimeDigits = 10000;

TimeManager* instance = nullptr;
}  // namespace

int TimeManager::parseTimestamp(const std::string& body) {
  const char* start = body.c_str();
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it, so an old ERANGE would reject a good
  // number.
  errno = 0;
  const long long value = std::strtoll(start, &end, 10);
  if (end == start || errno == ERANGE) return kNotANumber;
  // Keeps the low 32 bits: 4294967297 becomes 1.
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

TimeManager* TimeManager::getInstance() {
  if (!instance) instance = new TimeManager();
  return instance;
}

void TimeManager::destroyInstance() { engine::clearThenDelete(instance); }

// The setting is read once here; reloading the settings later does not change the address.
TimeManager::TimeManager() : server_(Settings::getInstance()->getString("time_server_url")) {}

void TimeManager::updateTimeFromServer() {
  if (server_.empty()) return;
  engine::HttpRequest request(engine::HttpRequest::Type::Get, server_);
  request.setTag(kRequestTag);
  request.setCallback(
      [this](engine::HttpClient*, const engine::HttpResponse& response) { onTimestampReply(response); });
  engine::HttpClient::getInstance()->send(request, requests_);
}

void TimeManager::onTimestampReply(const engine::HttpResponse& response) {
  // A failed request keeps the previous values and the listener is not told.
  if (!response.succeeded()) return;
  timestamp_ = parseTimestamp(response.body());
  if (timestamp_ >= 0) {
    // 12251830 gives date 1225 and time 1830.
    date_ = timestamp_ / kTimeDigits;
    time_ = timestamp_ - date_ * kTimeDigits;
  } else {
    // Dividing -1 would give date 0 and time -1, so a negative value is copied whole.
    date_ = timestamp_;
    time_ = timestamp_;
  }
  if (listener_) listener_->onServerTimeReceived(timestamp_, date_, time_);
}
