#include "engine/net/HttpClient.h"

#include <mutex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

// Never destroyed, like the director whose frames poll it.
HttpClient* HttpClient::getInstance() {
  static HttpClient* instance = [] {
    auto* client = new HttpClient();
    Director::getInstance()->addFrameHook([client](float) { client->poll(); });
    return client;
  }();
  return instance;
}

HttpClient::HttpClient() {
  // Global set-up is not thread-safe and must come before any other libcurl call.
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  if (!multi_) log("HttpClient: libcurl could not create its multi handle; every request will fail");
}

HttpClient::~HttpClient() {
  for (const auto& transfer : running_) curl_multi_remove_handle(multi_, transfer->handle());
  running_.clear();
  finished_.clear();
  if (multi_) curl_multi_cleanup(multi_);
}

void HttpClient::send(const HttpRequest& request, const HttpRequestScope& owner) {
  auto transfer = std::make_unique<HttpTransfer>(request, owner.token(), connectTimeout_, totalTimeout_);
  CURLcode setup = transfer->setupResult();
  if (setup == CURLE_OK && (!multi_ || curl_multi_add_handle(multi_, transfer->handle()) != CURLM_OK)) {
    setup = CURLE_FAILED_INIT;
  }
  // Even a request that cannot start answers at the next poll, never from inside send().
  if (setup != CURLE_OK) {
    finished_.push_back({std::move(transfer), setup});
    return;
  }
  running_.push_back(std::move(transfer));
}

void HttpClient::poll() {
  if (polling_) return;
  polling_ = true;
  dropOrphans();
  if (multi_ && !running_.empty()) {
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    collectFinished();
  }

  // Callbacks may send, cancel scopes or destroy their owners, so the batch is
  // taken out first and each owner is checked right before its callback.
  std::vector<Finished> batch = std::move(finished_);
  finished_.clear();
  for (Finished& done : batch) {
    HttpResponse response = done.transfer->finish(done.result);
    const bool ownerGone = done.transfer->ownerGone();
    done.transfer.reset();
    if (!ownerGone && response.request().callback()) response.request().callback()(this, response);
  }
  polling_ = false;
}

void HttpClient::dropOrphans() {
  for (auto it = running_.begin(); it != running_.end();) {
    if ((*it)->ownerGone()) {
      curl_multi_remove_handle(multi_, (*it)->handle());
      it = running_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = finished_.begin(); it != finished_.end();) {
    it = it->transfer->ownerGone() ? finished_.erase(it) : it + 1;
  }
}

void HttpClient::collectFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* handle = message->easy_handle;
    const CURLcode result = message->data.result;
    curl_multi_remove_handle(multi_, handle);
    for (auto it = running_.begin(); it != running_.end(); ++it) {
      if ((*it)->handle() == handle) {
        finished_.push_back({std::move(*it), result});
        running_.erase(it);
        break;
      }
    }
  }
}

}  // namespace engine
