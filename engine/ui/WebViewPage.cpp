/*
 * Pulls a title, links and pictures out of HTML text by searching for tags, without building a
 * tree. The constructor takes the title first, then walks from one '<' to the next, remembering
 * the link that is open so that a picture met before its closing tag gets it. Attribute values
 * pass through attributeOf for the raw text and then absolute for decoding and resolving. The
 * helpers signal a missing piece with npos or an empty string, so broken markup yields less
 * content, not an error.
 */
#include "engine/ui/WebViewPage.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/net/Url.h"

namespace engine {

namespace {
// The cast matters: std::isspace is undefined for a negative char, which a UTF-8 byte can be where
// char is signed.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Position of `needle` in `text` from `from` on, ignoring ASCII case; npos when absent.
size_t findNoCase(const std::string& text, std::string_view needle, size_t from = 0) {
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  // An iterator beyond the end would be undefined, so a start past the text counts as not found.
  if (from > text.size()) return std::string::npos;
  auto found =
      std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), needle.begin(), needle.end(), same);
  return found == text.end() ? std::string::npos : static_cast<size_t>(found - text.begin());
}

// One pass from left to right, and what it writes is not read again: "&amp;lt;" becomes "&lt;",
// not "<". An ampersand that starts none of the listed entities is copied as it stands.
std::string decodeEntities(const std::string& text) {
  static const std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&apos;", '\''},
  };
  std::string decoded;
  for (size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [entity, character] : kEntities) {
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

// A space is added only after a character that is not one, which drops leading white space as
// well: "  a \n b " becomes "a b". At most one space can be left at the end, so a single pop_back
// is enough.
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
  // In "<title>Hi</title>" start is 6 and end is 9, so two characters are taken from position 7.
  // Without a closing tag the length is npos, which takes the rest of the text.
  return collapsedSpace(decodeEntities(html.substr(start + 1, end == std::string::npos ? end : end - start - 1)));
}

// Whether the tag at `tag` (its '<') is named `name`: the name ends at white space, '>' or '/'.
bool isTag(const std::string& html, size_t tag, std::string_view name) {
  // The bound is checked before the name is compared, so a tag cut off by the end of the text is
  // not read past it. `name` must be in lower case, as only the page's side is lowered.
  const size_t after = tag + 1 + name.size();
  if (after > html.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(html[tag + 1 + i])) != name[i]) return false;
  }
  return after < html.size() && (isSpace(html[after]) || html[after] == '>' || html[after] == '/');
}

// The value of the attribute `name` inside a tag's text (from '<' to before '>'), as written; empty when absent.
std::string attributeOf(const std::string& inside, std::string_view name) {
  // A match counts only after white space, so that "src" is not found inside "data-src".
  size_t at = findNoCase(inside, name);
  while (at != std::string::npos && at > 0 && !isSpace(inside[at - 1])) at = findNoCase(inside, name, at + name.size());
  if (at == std::string::npos) return std::string();
  size_t i = at + name.size();
  while (i < inside.size() && isSpace(inside[i])) ++i;
  if (i == inside.size() || inside[i] != '=') return std::string();
  ++i;
  while (i < inside.size() && isSpace(inside[i])) ++i;
  if (i == inside.size()) return std::string();
  if (inside[i] == '"' || inside[i] == '\'') {
    const size_t end = inside.find(inside[i], i + 1);
    return inside.substr(i + 1, end == std::string::npos ? end : end - i - 1);
  }
  // An unquoted value runs to the next white space or the end of the tag's text.
  size_t end = i;
  while (end < inside.size() && !isSpace(inside[end])) ++end;
  return inside.substr(i, end - i);
}

std::string absolute(const std::string& pageUrl, const std::string& written) {
  const std::string decoded = decodeEntities(written);
  // An empty value stays empty instead of being resolved, so callers can still tell that there was
  // no address.
  return decoded.empty() ? decoded : Url::resolve(pageUrl, decoded);
}
}  // namespace

WebViewPage::WebViewPage(const std::string& html, const std::string& pageUrl) : title_(titleOf(html)) {
  // The link a picture lies in: from its <a href> to the </a>.
  std::string openLink;
  for (size_t tag = html.find('<'); tag != std::string::npos; tag = html.find('<', tag + 1)) {
    const size_t close = html.find('>', tag);
    const std::string inside = html.substr(tag, close == std::string::npos ? close : close - tag);
    if (isTag(html, tag, "a")) {
      openLink = absolute(pageUrl, attributeOf(inside, "href"));
      // An <a> without an href gives an empty link, so the search for the first link goes on past
      // it.
      if (firstLink_.empty()) firstLink_ = openLink;
    } else if (isTag(html, tag, "/a")) {
      openLink.clear();
    } else if (isTag(html, tag, "img")) {
      const std::string source = absolute(pageUrl, attributeOf(inside, "src"));
      // For <a href="x"><img src="p"></a><img src="q"> the first picture gets the link to x, and
      // the second an empty one, because the closing tag cleared openLink.
      if (!source.empty()) pictures_.push_back({source, openLink});
    }
  }
}

}  // namespace engine
