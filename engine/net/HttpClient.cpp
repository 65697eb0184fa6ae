#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

namespace {
// How long one wait for a transfer's sockets lasts while transfers are awaited.
constexpr int kAwaitSliceMs = 50;
}  // namespace

// Running transfers are attached to the multi handle. Finished ones are detached, or never were
// attached, and carry the result they ended with.
struct HttpClient::Transfers {
  struct Finished {
    std::unique_ptr<HttpTransfer> transfer;
    CURLcode result;
  };

  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<HttpTransfer>> running;
  std::vector<Finished> finished;
};

// Never destroyed, like the director whose frames poll it.
HttpClient* HttpClient::getInstance() {
  static HttpClient* instance = [] {
    auto* client = new HttpClient();
    // Only the shared instance is hooked to the frames; a client constructed directly has to be
    // polled by whoever made it.
    Director::getInstance()->addFrameHook([client](float) { client->poll(); });
    return client;
  }();
  return instance;
}

HttpClient::HttpClient() : transfers_(std::make_unique<Transfers>()) {
  // Global set-up is not thread-safe and must come before any other libcurl call.
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  transfers_->multi = curl_multi_init();
  if (!transfers_->multi) log("HttpClient: libcurl could not create its multi handle; every request will fail");
}

HttpClient::~HttpClient() {
  // Each easy handle must leave the multi handle before clearing the list destroys it, and the
  // multi handle itself goes last.
  for (const auto& transfer : transfers_->running) curl_multi_remove_handle(transfers_->multi, transfer->handle());
  transfers_->running.clear();
  transfers_->finished.clear();
  if (transfers_->multi) curl_multi_cleanup(transfers_->multi);
}

size_t HttpClient::pendingCount() const { return transfers_->running.size() + transfers_->finished.size(); }

void HttpClient::send(const HttpRequest& request, const HttpRequestScope& owner) {
  auto transfer = std::make_unique<HttpTransfer>(request, owner.token(), connectTimeout_, totalTimeout_, caBundle_);
  CURLcode setup = transfer->setupResult();
  if (setup == CURLE_OK &&
      (!transfers_->multi || curl_multi_add_handle(transfers_->multi, transfer->handle()) != CURLM_OK)) {
    setup = CURLE_FAILED_INIT;
  }
  // Even a request that cannot start answers at the next poll, never from inside send().
  if (setup != CURLE_OK) {
    transfers_->finished.push_back({std::move(transfer), setup});
    return;
  }
  transfers_->running.push_back(std::move(transfer));
}

void HttpClient::poll() {
  if (polling_) return;
  polling_ = true;
  dropOrphans();
  if (transfers_->multi && !transfers_->running.empty()) {
    int stillRunning = 0;
    curl_multi_perform(transfers_->multi, &stillRunning);
    collectFinished();
    // Each transfer ends by its timeouts at the latest.
    while (isBackgroundWorkAwaited() && !transfers_->running.empty()) {
      curl_multi_wait(transfers_->multi, nullptr, 0, kAwaitSliceMs, nullptr);
      curl_multi_perform(transfers_->multi, &stillRunning);
      collectFinished();
    }
  }

  // Callbacks may send, cancel scopes or destroy their owners, so the batch is
  // taken out first and each owner is checked right before its callback.
  std::vector<Transfers::Finished> batch = std::move(transfers_->finished);
  transfers_->finished.clear();
  for (Transfers::Finished& done : batch) {
    HttpResponse response = done.transfer->finish(done.result);
    const bool ownerGone = done.transfer->ownerGone();
    done.transfer.reset();
    if (!ownerGone && response.request().callback()) response.request().callback()(this, response);
  }
  polling_ = false;
}

void HttpClient::dropOrphans() {
  for (auto it = transfers_->running.begin(); it != transfers_->running.end();) {
    if ((*it)->ownerGone()) {
      curl_multi_remove_handle(transfers_->multi, (*it)->handle());
      it = transfers_->running.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = transfers_->finished.begin(); it != transfers_->finished.end();) {
    it = it->transfer->ownerGone() ? transfers_->finished.erase(it) : it + 1;
  }
}

void HttpClient::collectFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(transfers_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Both values are copied out first, because removing the handle invalidates the message.
    CURL* handle = message->easy_handle;
    const CURLcode result = message->data.result;
    curl_multi_remove_handle(transfers_->multi, handle);
    for (auto it = transfers_->running.begin(); it != transfers_->running.end(); ++it) {
      if ((*it)->handle() == handle) {
        transfers_->finished.push_back({std::move(*it), result});
        transfers_->running.erase(it);
        // The erase has invalidated the iterator, and a handle belongs to just one transfer, so
        // the search stops here.
        break;
      }
    }
  }
}

}  // namespace engine
