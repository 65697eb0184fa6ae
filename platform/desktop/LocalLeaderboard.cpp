/*
 * Keeps each leaderboard as comma-separated integers under one key of the store. Nothing is cached
 * here: a submit parses the entry, inserts the score, cuts the list to its limit and writes it
 * back.
 */
#include "platform/desktop/LocalLeaderboard.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "engine/platform/KeyValueStore.h"

namespace {
constexpr char kSeparator = ',';

std::string keyOf(const std::string& name) { return LocalLeaderboard::kKeyPrefix + name; }
}  // namespace

std::vector<int64_t> LocalLeaderboard::scores(const std::string& name) {
  const std::string text = engine::KeyValueStore::getInstance()->getStringForKey(keyOf(name), "");
  std::vector<int64_t> held;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (at < end) {
    int64_t score = 0;
    auto [stop, error] = std::from_chars(at, end, score);
    // A damaged entry keeps the scores read before it.
    if (error != std::errc()) break;
    held.push_back(score);
    // Any other character after a number ends the read: "30,20x,10" gives 30 and 20.
    at = stop < end && *stop == kSeparator ? stop + 1 : end;
  }
  std::sort(held.begin(), held.end(), std::greater<>());
  return held;
}

int LocalLeaderboard::rankOf(const std::vector<int64_t>& scores, int64_t score) {
  return 1 +
         static_cast<int>(std::count_if(scores.begin(), scores.end(), [score](int64_t held) { return held > score; }));
}

int LocalLeaderboard::submit(const std::string& name, int64_t score) {
  std::vector<int64_t> held = scores(name);
  // With greater, upper_bound finds the first lower score, so the list stays descending: 20 into
  // 30,20,10 goes just before 10.
  held.insert(std::upper_bound(held.begin(), held.end(), score, std::greater<>()), score);
  if (held.size() > kMaxScores) held.resize(kMaxScores);
  std::string text;
  for (int64_t value : held) {
    if (!text.empty()) text += kSeparator;
    text += std::to_string(value);
  }
  engine::KeyValueStore::getInstance()->setStringForKey(keyOf(name), text);
  // A score cut off by the limit still gets a rank: under 100 higher scores it is 101.
  return rankOf(held, score);
}
