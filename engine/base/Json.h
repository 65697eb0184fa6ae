#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

namespace engine {

// How deep JSON read from files and servers may nest. The game's own files and replies need a handful of
// levels; the limit keeps a hostile document from exhausting the stack or the memory.
constexpr unsigned kJsonMaxDepth = 128;

// Parses `text` into `document` with the iterative parser and the nesting limit. A document nested deeper
// is an error like any other parse error; on an error `document` is null. Read the outcome from the
// result: the document's own HasParseError() is not set by this parse.
rapidjson::ParseResult parseJson(std::string_view text, rapidjson::Document& document);

// What went wrong, in English, for a log line.
std::string jsonErrorText(const rapidjson::ParseResult& result);

}  // namespace engine
