#pragma once

#include <httplib.h>

namespace maker {

// The maker's check-in, POST /rizod/post/post_android.php, a form body with pn, pv, ov, lang, model, json
// and, from a known installation, id. Authorization must be HTTP Basic with the user and password of the
// settings "checkin_user" and "checkin_password" (the game's own settings: assets/settings.json and
// MIRELO4_SETTING_* overrides); anything else gets 401. The reply is a JSON object with "USERID" (the id
// sent, or a new id for a new installation) and, unless turned off, "DIALOGAD": 1.
//   /test/checkin?dialogad=0|1&userid=N   sets whether replies carry "DIALOGAD" and the id given to new
//                                         installations (default 1 and 42); userid=0 leaves "USERID" out
// The check-in path can be made to fail through the fault switch (FaultSwitch.h). The settings are read
// from the assets root the server's main sets.
void addCheckInRoutes(httplib::Server& server);

}  // namespace maker
