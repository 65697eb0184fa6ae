#pragma once

#include <string>

// The decimal digits of `value` in groups of three from the right with `separator` between them; a minus
// sign stays in front, outside the groups ("-1,234").
std::string groupedDigits(long long value, const std::string& separator);
