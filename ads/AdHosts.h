#pragma once

#include <string>

// The hosts that ad pages may load inside their views, from the settings. A URL belongs to a host when
// its parsed host is that host or a subdomain of it; a host name that only turns up in the path or the
// query does not count.

// An address on the maker's ad server: its scheme and host followed by `pathAndQuery`.
std::string adServerUrl(const std::string& pathAndQuery);
bool isAdServerUrl(const std::string& url);
// One of the i-mobile network's hosts.
bool isImobileUrl(const std::string& url);
