#pragma once

#include <httplib.h>

namespace maker {

// Answers 401 with a Basic challenge for `realm` unless the request carries the Basic authorization of the
// game's settings `userSetting` and `passwordSetting`; true when it answered.
bool answerUnauthorized(const httplib::Request& request, httplib::Response& response, const char* userSetting,
                        const char* passwordSetting, const char* realm);

}  // namespace maker
