#pragma once

#include <string>

// A stored-settings key built from a printf format ("COLLECTION_UNLOCK_%d_%d", "RECORD_DAYS_%lu").
std::string storedKey(const char* format, ...) __attribute__((format(printf, 1, 2)));
