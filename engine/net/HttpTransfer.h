#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// One request on its way: a libcurl easy handle and everything it points at,
// which must stay put until the handle is cleaned up. Used by HttpClient only.
class HttpTransfer {
 public:
  // An empty caBundle checks HTTPS certificates against the system's bundle.
  HttpTransfer(HttpRequest request, std::weak_ptr<const void> owner, std::chrono::milliseconds connectTimeout,
               std::chrono::milliseconds totalTimeout, const std::string& caBundle);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  CURL* handle() const { return handle_; }

  // Why the handle could not be set up (CURLE_OK when it is ready to run).
  CURLcode setupResult() const { return setupResult_; }

  bool ownerGone() const { return owner_.expired(); }

  // The response once libcurl is done with the transfer; called once, it takes the request.
  HttpResponse finish(CURLcode result);

 private:
  CURLcode setUp(std::chrono::milliseconds connectTimeout, std::chrono::milliseconds totalTimeout,
                 const std::string& caBundle);
  static size_t receive(char* data, size_t size, size_t count, void* self);

  HttpRequest request_;
  std::weak_ptr<const void> owner_;
  CURL* handle_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::string received_;
  bool tooLarge_ = false;
  char errorText_[CURL_ERROR_SIZE] = {};
  CURLcode setupResult_ = CURLE_OK;
};

}  // namespace engine
