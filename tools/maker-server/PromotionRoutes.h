#pragma once

#include <httplib.h>

#include <string>

namespace maker {

// The maker's promotion server:
//   GET /ad/top/banner.php        the promoted apps: {"App1": {"img": ..., "URL": ...}, "App2": ..., "App3": ...},
//                                 each "img" on this server; "?apps=13" lists only App1 and App3 ("?apps=" none),
//                                 "?img=broken" points every picture at bytes that are no picture,
//                                 "?url=none" leaves every "URL" out
//   GET /ad/top/picture/appN.png  the pictures (N = 1, 2, 3): maker/appN.png of the game's assets folder
//                                 (the source tree's, or $MIRELO4_MAKER_ASSETS)
// Each can be made to fail through /test/fail (FaultSwitch.h). `scheme` ("http" or "https") is what this
// server speaks, for the picture addresses.
void addPromotionRoutes(httplib::Server& server, const std::string& scheme);

}  // namespace maker
