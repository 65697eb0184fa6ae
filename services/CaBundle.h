#pragma once

#include <string>

// The certificates the game's HTTPS requests are checked against. The setting "ca_bundle_file" names an asset
// (read through the file layer, so from inside a phone's package too); empty, the platform's own bundle asset
// is taken instead (the phone's cacert.pem), and with neither the system's bundle, as a desktop has one.
// Hands the bundle to the shared HTTP client; false, with one log line, when a named bundle cannot be read
// (the client then keeps the system's, and a phone's HTTPS requests fail their certificate check).
bool useCaBundle(const std::string& platformBundleFile);
