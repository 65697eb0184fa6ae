#pragma once

#include <string>
#include <variant>
#include <vector>

// A value for one slot of a template: a number for "%d" or "%i", a text for "%s".
using TemplateValue = std::variant<long long, std::string>;

// Fills a text from the data or localisation files that holds printf-like slots, without handing it to
// printf. Only "%d", "%i" and "%s" are slots; each takes the next unused value when that value is of its
// kind and is printed as it stands otherwise (a slot with no value left, or of the wrong kind, keeps its
// value for the next slot). "%%" prints "%"; every other "%" sequence is printed literally.
std::string fillTemplate(const std::string& format, const std::vector<TemplateValue>& values);
