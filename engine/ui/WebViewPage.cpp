/*
 * Scans raw HTML for a title and a first link without building a tree. The constructor takes the
 * title through titleOf, then decodes the href found by firstHrefOf and resolves it against the
 * page's address. Tag and attribute searches go through findNoCase, and npos from a missing
 * closing mark is passed on as a substr length, which takes the rest of the text.
 */
#include "engine/ui/WebViewPage.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/net/Url.h"

namespace engine {

namespace {
// The cast matters for bytes above 127: std::isspace is undefined for negative values other than
// EOF.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Position of `needle` in `text` from `from` on, ignoring ASCII case; npos when absent.
size_t findNoCase(const std::string& text, std::string_view needle, size_t from = 0) {
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  // Keeps the start iterator below within the string.
  if (from > text.size()) return std::string::npos;
  auto found =
      std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), needle.begin(), needle.end(), same);
  return found == text.end() ? std::string::npos : static_cast<size_t>(found - text.begin());
}

std::string decodeEntities(const std::string& text) {
  static const std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&apos;", '\''},
  };
  std::string decoded;
  for (size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [entity, character] : kEntities) {
      // Output is not scanned again, so "&amp;lt;" becomes "&lt;" and not "<". An unknown entity
      // is copied through character by character.
      if (text.compare(i, entity.size(), entity) == 0) {
        decoded += character;
        i += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) decoded += text[i++];
  }
  return decoded;
}

// A space is added only after a non-space character, which drops leading white space; at most one
// trailing space is left to remove. "  a \n b " gives "a b".
std::string collapsedSpace(const std::string& text) {
  std::string collapsed;
  for (char c : text) {
    if (!isSpace(c)) {
      collapsed += c;
    } else if (!collapsed.empty() && collapsed.back() != ' ') {
      collapsed += ' ';
    }
  }
  if (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
  return collapsed;
}

std::string titleOf(const std::string& html) {
  const size_t open = findNoCase(html, "<title");
  if (open == std::string::npos) return std::string();
  const size_t start = html.find('>', open);
  if (start == std::string::npos) return std::string();
  const size_t end = findNoCase(html, "</title", start);
  // In "<title>Hi</title>" start is 6 and end is 9, so 2 characters are taken from index 7.
  return collapsedSpace(decodeEntities(html.substr(start + 1, end == std::string::npos ? end : end - start - 1)));
}

// The href value of the first <a ...> tag that has one, as written.
std::string firstHrefOf(const std::string& html) {
  for (size_t tag = findNoCase(html, "<a"); tag != std::string::npos; tag = findNoCase(html, "<a", tag + 2)) {
    if (tag + 2 >= html.size() || !isSpace(html[tag + 2])) continue;  // <abbr>, <area>, <a>
    const size_t close = html.find('>', tag);
    const std::string inside = html.substr(tag, close == std::string::npos ? close : close - tag);
    // The name must follow white space, so the "href" inside "data-href" is passed over.
    size_t at = findNoCase(inside, "href");
    while (at != std::string::npos && at > 0 && !isSpace(inside[at - 1])) at = findNoCase(inside, "href", at + 4);
    if (at == std::string::npos) continue;
    size_t i = at + 4;
    while (i < inside.size() && isSpace(inside[i])) ++i;
    if (i == inside.size() || inside[i] != '=') continue;
    ++i;
    while (i < inside.size() && isSpace(inside[i])) ++i;
    if (i == inside.size()) continue;
    // A quoted value ends at the same kind of quote, so the other kind may appear inside it.
    if (inside[i] == '"' || inside[i] == '\'') {
      const size_t end = inside.find(inside[i], i + 1);
      return inside.substr(i + 1, end == std::string::npos ? end : end - i - 1);
    }
    size_t end = i;
    while (end < inside.size() && !isSpace(inside[end])) ++end;
    return inside.substr(i, end - i);
  }
  return std::string();
}
}  // namespace

WebViewPage::WebViewPage(const std::string& html, const std::string& pageUrl) : title_(titleOf(html)) {
  const std::string href = decodeEntities(firstHrefOf(html));
  // An empty href leaves firstLink_ empty, which followFirstLink reports as no link.
  if (!href.empty()) firstLink_ = Url::resolve(pageUrl, href);
}

}  // namespace engine
