/*
 * Posts the installation's details to the check-in server and handles the reply. logIn builds and
 * sends the request, and onHttpRequestCompleted stores the id that requestBody will include in a
 * later check-in. Two flags steer this: requesting_ allows one request at a time, and done_ closes
 * the door to further replies after an accepted one.
 */
#include "services/RIZOD.h"

#include "bridge/CommonFunction.h"
#include "engine/base/ClearThenDelete.h"
#include "engine/net/BasicAuthorization.h"
#include "engine/net/FormBody.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/platform/KeyValueStore.h"
#include "services/DeviceLanguage.h"
#include "services/RIZODReply.h"
#include "services/Settings.h"

namespace {
constexpr long kAcceptedStatus = 200;

// Lives to the end of the process unless destroyInstance() ends it, like the game context that starts it.
RIZOD* instance = nullptr;

std::string authorization() {
  Settings* settings = Settings::getInstance();
  return "Authorization: " + engine::basicAuthorization(engine::basicCredentials(
                                 settings->getString("checkin_user"), settings->getString("checkin_password")));
}
}  // namespace

RIZOD* RIZOD::getInstance() {
  if (!instance) instance = new RIZOD();
  return instance;
}

void RIZOD::destroyInstance() { engine::clearThenDelete(instance); }

std::string RIZOD::requestBody(int storedId) {
  CommonFunction* device = CommonFunction::getInstance();
  engine::FormBody body;
  body.add("pn", device->getPackageName())
      .add("pv", device->getPackageVersion())
      .add("ov", device->getOSVersion())
      .add("lang", deviceLanguageCode())
      .add("model", device->getModelName())
      .add("json", "1");
  if (storedId > 0) body.add("id", storedId);
  return body.str();
}

void RIZOD::logIn() {
  if (requesting_) return;
  // Set before sending, so that the completion, whenever it comes, is what clears it.
  requesting_ = true;

  engine::HttpRequest request(engine::HttpRequest::Type::Post,
                              Settings::getInstance()->getString("checkin_server_url") + kPath);
  request.setTag(kTag);
  request.setHeaders({authorization()});
  request.setBody(requestBody(engine::KeyValueStore::getInstance()->getIntegerForKey(kDeviceIdKey, 0)));
  // Capturing this relies on requests_: destroying the object drops the request, so the callback
  // cannot reach a deleted instance.
  request.setCallback([this](engine::HttpClient* client, const engine::HttpResponse& response) {
    onHttpRequestCompleted(client, response);
  });
  engine::HttpClient::getInstance()->send(request, requests_);
}

void RIZOD::onHttpRequestCompleted(engine::HttpClient*, const engine::HttpResponse& response) {
  // Cleared ahead of every early return, so a failed check-in can be tried again with logIn.
  requesting_ = false;
  if (done_ || !response.succeeded() || response.statusCode() != kAcceptedStatus) return;
  std::optional<RIZODReply> reply = parseRIZODReply(response.body());
  if (!reply) return;

  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  if (reply->userId) store->setIntegerForKey(kDeviceIdKey, *reply->userId);
  // The handler must be set before the reply arrives. With none set the offer is lost, since done_
  // makes later replies ignored.
  if (reply->dialogAd && dialogAdsHandler_) dialogAdsHandler_();
  done_ = true;
}
