/*
 * Carries one request through a libcurl easy handle, from its options to the finished response.
 * The constructor keeps the first set-up error, which HttpClient reads before it adds the handle
 * to its multi handle. While the transfer runs, receive() gathers the reply, and finish() then
 * turns result code, size flag and HTTP status into one HttpResponse. The handle points back at
 * this object and its error buffer, so it has to leave the multi handle before the object is
 * destroyed.
 */
#include "engine/net/HttpTransfer.h"

#include <utility>

namespace engine {

namespace {
const char* const kUserAgent = "mirelo4";

// Meant for failures only: CURLE_OK would come out as Other, so finish() calls it just for other
// results.
HttpResponse::Failure failureOf(CURLcode result) {
  switch (result) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      return HttpResponse::Failure::Connect;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpResponse::Failure::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return HttpResponse::Failure::Tls;
    default:
      return HttpResponse::Failure::Other;
  }
}
}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, std::weak_ptr<const void> owner,
                           std::chrono::milliseconds connectTimeout, std::chrono::milliseconds totalTimeout,
                           const std::string& caBundle)
    : request_(std::move(request)), owner_(std::move(owner)), handle_(curl_easy_init()) {
  // Done in the body because setUp() uses headers_ and errorText_, which are declared after
  // handle_ and so initialised after it.
  setupResult_ = handle_ ? setUp(connectTimeout, totalTimeout, caBundle) : CURLE_FAILED_INIT;
}

HttpTransfer::~HttpTransfer() {
  // The handle still refers to the header list, so it is cleaned up first; freeing a null list
  // does nothing.
  if (handle_) curl_easy_cleanup(handle_);
  curl_slist_free_all(headers_);
}

CURLcode HttpTransfer::setUp(std::chrono::milliseconds connectTimeout, std::chrono::milliseconds totalTimeout,
                             const std::string& caBundle) {
  for (const std::string& line : request_.headers()) {
    // A failed append returns null and leaves the old list intact, so headers_ changes only on
    // success and the destructor can still free it.
    curl_slist* grown = curl_slist_append(headers_, line.c_str());
    if (!grown) return CURLE_OUT_OF_MEMORY;
    headers_ = grown;
  }
  const bool post = request_.type() == HttpRequest::Type::Post;
  // libcurl copies the bundle, so the handle does not depend on the client's string.
  curl_blob bundle{const_cast<char*>(caBundle.data()), caBundle.size(), CURL_BLOB_COPY};
  // A braced list is evaluated from left to right, so the options are set in the order written.
  // All are tried even after one fails, and the loop below reports the first failure.
  CURLcode results[] = {
      curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorText_),
      curl_easy_setopt(handle_, CURLOPT_URL, request_.url().c_str()),
      curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https"),
      // Set explicitly, whatever libcurl's defaults; nothing turns them off.
      curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L),
      curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L),
      caBundle.empty() ? CURLE_OK : curl_easy_setopt(handle_, CURLOPT_CAINFO_BLOB, &bundle),
      // Timeouts must not raise signals: the frame loop's thread is the game's.
      curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L),
      curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count())),
      curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeout.count())),
      curl_easy_setopt(handle_, CURLOPT_USERAGENT, kUserAgent),
      curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_),
      // A reply that announces its length is refused before it comes; receive() stops any other.
      curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.maxReplyBytes())),
      curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &HttpTransfer::receive),
      curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this),
      post ? curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body().size()))
           : curl_easy_setopt(handle_, CURLOPT_HTTPGET, 1L),
      // The size must be set before the copy, or libcurl would stop at the first NUL.
      post ? curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, request_.body().data()) : CURLE_OK,
  };
  for (CURLcode result : results) {
    if (result != CURLE_OK) return result;
  }
  return CURLE_OK;
}

// Static because libcurl takes a plain function pointer; self is the object given as
// CURLOPT_WRITEDATA. It may run many times for one reply.
size_t HttpTransfer::receive(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  // With a limit of 10 and 8 bytes held, 2 more are taken and 3 are refused. received_ never
  // passes the limit, so the subtraction below cannot wrap.
  const size_t bytes = size * count;
  // Taking fewer bytes than given makes libcurl end the transfer.
  if (bytes > transfer->request_.maxReplyBytes() - transfer->received_.size()) {
    // libcurl reports the stop only as a write error, so the flag is what lets finish() answer
    // TooLarge instead of Other.
    transfer->tooLarge_ = true;
    return 0;
  }
  transfer->received_.append(data, bytes);
  return bytes;
}

HttpResponse HttpTransfer::finish(CURLcode result) {
  long status = 0;
  // Status stays 0 when there is no handle or no reply came.
  if (handle_) curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);

  // Tested before the general failure branch, since both cases also arrive with a result other
  // than CURLE_OK.
  if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
    return HttpResponse(std::move(request_), status, std::string(), HttpResponse::Failure::TooLarge,
                        "the reply is longer than " + std::to_string(request_.maxReplyBytes()) + " bytes");
  }
  if (result != CURLE_OK) {
    // The buffer holds the more specific text, but stays empty if libcurl wrote nothing there, as
    // when no handle was created.
    std::string why = errorText_[0] ? errorText_ : curl_easy_strerror(result);
    // Bytes of a reply that broke off are not a reply.
    return HttpResponse(std::move(request_), status, std::string(), failureOf(result), std::move(why));
  }
  // 204 passes, while 302 fails here and keeps its body.
  if (status < 200 || status > 299) {
    return HttpResponse(std::move(request_), status, std::move(received_), HttpResponse::Failure::Status,
                        "HTTP status " + std::to_string(status));
  }
  return HttpResponse(std::move(request_), status, std::move(received_), HttpResponse::Failure::None, std::string());
}

}  // namespace engine
