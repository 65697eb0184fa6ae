#pragma once

#include <memory>
#include <vector>

// The first ad of the list that has the id, or null: the manager addresses banners, web-view ads and
// click ads by id this way.
template <class Ad>
Ad* firstWithId(const std::vector<std::unique_ptr<Ad>>& ads, int id) {
  for (const auto& ad : ads) {
    if (ad->getId() == id) return ad.get();
  }
  return nullptr;
}
