#pragma once

#include <httplib.h>

namespace maker {

// The maker's ad server:
//   GET /ad/android/mirelo4/interstitial_rate.php   {"nend": 30, "imobile": 70}; "?nend=N&imobile=N" answer
//                                                   those, "?only=nend" or "?only=imobile" leaves the other out
//   GET /ad/android/mirelo4/native_reload.php       {"adfuriInterval": 3} (minutes); "?minutes=N"
//   GET /ad/ios/mirelo4/ad1_android.php (ad2, ad3)  the three web-view ad pages
//   GET /ad/android/house_top/                      the icon strip (?pn=PACKAGE&l=LANGUAGE)
//   GET /app/apps2.php                              the more-apps page (?l=LANGUAGE&os=android&pn=PACKAGE)
//   GET /ad/house/page.php                          a page of the maker's own site, linked from the others
// Every ad page links first to an outside site and then to the maker's own page; "?first=maker" swaps the
// two, so a click on the desktop (which follows the first link) can try either rule. Each can be made to
// fail through /test/fail (FaultSwitch.h).
void addAdRoutes(httplib::Server& server);

}  // namespace maker
