#pragma once

#include <httplib.h>

#include <vector>

namespace maker {

// One route of the emulator, as its index page lists it.
struct Route {
  const char* method;  // "GET", "POST" or "GET, POST"
  const char* path;    // a path to try as it stands
  const char* what;
};

// Every route the emulator answers; a route added to one of the add*Routes files adds its line here.
const std::vector<Route>& routes();

// GET /: a page listing every route with what it answers, each a link.
void addRouteIndex(httplib::Server& server);

}  // namespace maker
