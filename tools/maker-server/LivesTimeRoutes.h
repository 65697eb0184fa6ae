#pragma once

#include <httplib.h>

namespace maker {

// The lives counter's time server, POST /brackenfold/getCurrentTime.php: a JSON object whose
// "timeInString" member is the server's time in decimal seconds. Authorization must be HTTP Basic with the
// settings "lives_server_user" and "lives_server_password" (the game's own settings); anything else gets 401.
//   /test/lives?shift=S&reply=K   from now on answers S seconds (default 0) ahead of the real clock
//                                 (negative: behind), with reply K:
//     time        the normal reply
//     no-time     a JSON object without "timeInString"
//     wrong-type  "timeInString" as a JSON number instead of text
//     not-object  a JSON array
// Status 500, a timeout and a body that is no JSON come from the fault switch (FaultSwitch.h).
void addLivesTimeRoutes(httplib::Server& server);

}  // namespace maker
