#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kit/TempFolder.h"

namespace assets_test {

// A fixture whose assets root is a fresh temporary folder, with the texture and
// sprite-frame caches emptied and log lines captured; all put back afterwards.
class TempAssets : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes an asset file under the temporary root.
  void writeAsset(const std::string& name, const std::string& bytes);
  bool logged(const std::string& part) const;

  kit::TempFolder assets_;
  std::vector<std::string> logLines_;

 private:
  std::string previousRoot_;
  std::vector<std::string> previousSearchPaths_;
};

}  // namespace assets_test
