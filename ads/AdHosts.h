#pragma once

#include <string>

// The hosts that ad pages may load inside their views, from the settings. A URL belongs to a host when
// the host a browser reads in it (engine::WebAddress) is that host or a subdomain of it; a host name that
// only turns up in the user info, the path or the query does not count. Only http and https addresses on
// their scheme's default port, or on the port the setting names, load inside: "javascript:", "intent:",
// "data:" and every other scheme never do.

// An address on the maker's ad server: its scheme and host followed by `pathAndQuery`.
std::string adServerUrl(const std::string& pathAndQuery);
bool isAdServerUrl(const std::string& url);
// One of the i-mobile network's hosts.
bool isImobileUrl(const std::string& url);
