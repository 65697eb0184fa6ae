#pragma once

#include <httplib.h>

namespace maker {

// Pages for web views, GET /web/page: an HTML page titled by "?title=" (default
// "Test page") whose first link goes to "?link=" when given. Both are
// HTML-escaped, so any text can be asked for.
void addWebPageRoutes(httplib::Server& server);

}  // namespace maker
