#pragma once

#include <gtest/gtest.h>

#include "tests/kit/MakerServer.h"

namespace kit {

// One maker-server emulator for a whole suite: started before its first test, stopped after its last, on the
// test's main thread as MakerServer needs. Over any fixture: class HeartServerTest : public
// kit::MakerServerSuite<HeartTest>.
template <class Fixture = ::testing::Test>
class MakerServerSuite : public Fixture {
 protected:
  static void SetUpTestSuite() { server = new MakerServer(); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }

  inline static MakerServer* server = nullptr;
};

}  // namespace kit
