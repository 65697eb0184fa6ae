// The manager's cross promotion: the promoted-app list, one entry of it picked by the launch counter.
#include "ads/AdServerReplies.h"
#include "ads/AdsCrossPromotion.h"
#include "ads/AdsManager.h"
#include "bridge/CommonFunction.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"

namespace {
constexpr char kListTag[] = "CrossPromotionAdJson";
constexpr char kChinaReleaseQuery[] = "&s=taptap";
}  // namespace

void AdsManager::createCrossPromotionAd(const std::string& url) {
  if (!hasDialogAds || crossPromotionLaunchCount == 0) return;
  std::string address = url;
  if (CommonFunction::getInstance()->isChinaRelease()) address += kChinaReleaseQuery;
  sendGet(address, kListTag, [this](engine::HttpClient* client, const engine::HttpResponse& response) {
    onCrossPromotionAdsHttpRequestCompleted(client, response);
  });
}

void AdsManager::onCrossPromotionAdsHttpRequestCompleted(engine::HttpClient*, const engine::HttpResponse& response) {
  if (response.statusCode() == 0) {
    engine::log("fail crosspromotion");
    return;
  }
  if (!response.succeeded()) return;
  const std::optional<std::vector<PromotedApp>> apps = parsePromotedApps(response.body());
  if (!apps || apps->empty() || crossPromotionLaunchCount < 1) return;
  const PromotedApp& chosen = (*apps)[static_cast<size_t>(crossPromotionLaunchCount - 1) % apps->size()];
  // A pop-up of an earlier reply goes at once, bringing back the ads it had put away.
  if (crossPromotion) crossPromotion->dismissed();
  crossPromotion.reset();
  crossPromotion = std::make_unique<AdsCrossPromotion>(chosen.image, chosen.link);
}
