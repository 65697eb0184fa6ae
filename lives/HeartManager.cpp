/*
 * Counts refill intervals from a stored start time against the device clock, shifting due times by
 * the drift a server reply reveals. A send sets requesting, and its completion clears it and
 * refreshes serverTime, cheatTime and, on the first good reply, timeDiff. While requesting holds,
 * both heart queries answer 0. serverTime and cheatTime are not stored, so each run needs its own
 * good reply before due times are corrected.
 */
#include "lives/HeartManager.h"

#include <optional>

#include "bridge/CommonFunction.h"
#include "engine/base/Log.h"
#include "engine/base/Saturating.h"
#include "engine/net/BasicAuthorization.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/platform/StoreTransaction.h"
#include "lives/TimeReply.h"
#include "services/DataManager.h"

namespace {
constexpr const char* kLastSaveTimeKey = "HM_LAST_SAVE_TIME";
constexpr const char* kHasTimeDiffRecordKey = "HM_HAS_DT_RECORD";
constexpr const char* kTimeDiffKey = "HM_DIFF_TIME";
}  // namespace

HeartManager::HeartManager() {
  loadData();
  // A request that answers even before setServerInform, so a send never leaves requesting stuck.
  setServerAuth();
}

int HeartManager::getStatus() const {
  if (requesting) return kStatusRequesting;
  return lastSaveTime == 0 ? kStatusNoInterval : kStatusReady;
}

void HeartManager::loadData() {
  DataManager* data = DataManager::getInstance();
  lastSaveTime = data->loadDecimal(kLastSaveTimeKey);
  hasTimeDiffRecord = data->loadData(kHasTimeDiffRecordKey, false, true);
  timeDiff = data->loadDecimal(kTimeDiffKey);
}

void HeartManager::saveData(bool lastSaveOnly) {
  engine::StoreTransaction transaction;
  DataManager* data = DataManager::getInstance();
  data->saveData(kLastSaveTimeKey, std::to_string(lastSaveTime), true);
  if (lastSaveOnly) return;
  data->saveData(kHasTimeDiffRecordKey, hasTimeDiffRecord, true);
  data->saveData(kTimeDiffKey, std::to_string(timeDiff), true);
}

std::int64_t HeartManager::updateCurrentTimeFromLocal() {
  localTime = CommonFunction::getInstance()->getCurrentTime();
  return localTime;
}

int HeartManager::getNewHeartsCount(int secondPerHeart) {
  // With no interval length no heart is ever due (counting steps of 0 would never end).
  if (getStatus() != kStatusReady || secondPerHeart <= 0) return 0;
  const long long now = updateCurrentTimeFromLocal();
  long long due = saturatingAdd64(lastSaveTime, secondPerHeart);
  if (correctsClock()) due = saturatingAdd64(due, cheatTime);
  if (due > now) return 0;
  // The 1 counts the heart that fell due at due itself. Start 1000, interval 300, now 1700: due is
  // 1300, and 400 / 300 + 1 gives 2; a cheatTime of 200 moves due to 1500 and leaves 1.
  return clampToInt(saturatingSubtract64(now, due) / secondPerHeart + 1);
}

int HeartManager::getNextHeartTime(int secondPerHeart) {
  if (requesting) return 0;
  const long long now = updateCurrentTimeFromLocal();
  // Goes negative once the heart is overdue: start 1000, interval 300, now 1400 gives -100.
  long long remaining = saturatingSubtract64(saturatingAdd64(lastSaveTime, secondPerHeart), now);
  if (correctsClock()) remaining = saturatingAdd64(remaining, cheatTime);
  return clampToInt(remaining);
}

void HeartManager::addLastSaveTime(int count, int secondPerHeart) {
  const long long now = updateCurrentTimeFromLocal();
  if (lastSaveTime == 0 || (count < 0 && secondPerHeart < 0)) {
    const bool serverKnown = canGetServerTime && serverTime != 0;
    // While the correction holds, reads add cheatTime back, so it comes off here to leave one full
    // interval: now 5000 and cheatTime 600 store 4400, due at 4400 + 300 + 600 = 5300.
    lastSaveTime = serverKnown ? saturatingSubtract64(now, cheatTime) : now;
  } else {
    // Moving by whole intervals, not to now, keeps the time already waited for the next heart. The
    // cast widens before multiplying, so the product cannot overflow an int.
    lastSaveTime = saturatingAdd64(lastSaveTime, static_cast<long long>(count) * secondPerHeart);
  }
  saveData(true);
}

void HeartManager::updateCurrentTimeFromServer() {
  if (requesting) return;
  // Set before the send, so a completion running inside it could not be overwritten.
  requesting = true;
  engine::HttpClient::getInstance()->send(request, requests);
}

void HeartManager::updateServerTime() {
  if (canGetServerTime) updateCurrentTimeFromServer();
}

void HeartManager::setCanGetServerTime(bool allowed) {
  canGetServerTime = allowed;
  updateServerTime();
}

void HeartManager::setServerInform(const std::string& url, const std::string& path, const std::string& auth) {
  serverUrl = url;
  serverPath = path;
  credentials = auth;
  setServerAuth();
}

void HeartManager::setServerAuth() {
  request = engine::HttpRequest(engine::HttpRequest::Type::Post, serverUrl + serverPath);
  request.setTag(kRequestTag);
  request.setHeaders({"Authorization: " + engine::basicAuthorization(credentials)});
  request.setCallback([this](engine::HttpClient* client, const engine::HttpResponse& response) {
    onHttpRequestCompleted(client, response);
  });
}

void HeartManager::onHttpRequestCompleted(engine::HttpClient*, const engine::HttpResponse& response) {
  requesting = false;
  if (!response.succeeded()) {
    engine::log("error buffer: %s", response.errorText().c_str());
    // 0 stands for no known server time and switches the correction off, whatever cheatTime still
    // holds.
    serverTime = 0;
    return;
  }
  const std::optional<std::int64_t> replied = parseTimeReply(response.body());
  if (!replied) {
    engine::log("HeartManager - the time reply holds no \"timeInString\" text; the clock is not corrected");
    serverTime = 0;
    return;
  }
  serverTime = *replied;
  updateCurrentTimeFromLocal();
  engine::logDebug("current server time: %lld", static_cast<long long>(serverTime));
  engine::logDebug("current local time: %lld", static_cast<long long>(localTime));
  const long long offset = saturatingSubtract64(localTime, serverTime);
  if (hasTimeDiffRecord) {
    // With timeDiff 5, local 10600 and server 10000, the offset is 600 and cheatTime 595; a clock
    // moved back gives a negative value, which brings due times nearer.
    cheatTime = saturatingSubtract64(offset, timeDiff);
    engine::log("HeartManager - cheat time: %lld", static_cast<long long>(cheatTime));
  } else {
    hasTimeDiffRecord = true;
    timeDiff = offset;
    cheatTime = 0;
  }
  saveData(false);
}
