/*
 * Drives HTTP work from a test by repeating a step and then checking a condition, with a short
 * real sleep between. One pair of functions polls a given client, the other plays director frames
 * for the shared one.
 */
#include "tests/kit/HttpPump.h"

#include <chrono>
#include <thread>

#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"

namespace kit {

namespace {
constexpr int kMaxPolls = 1000;
constexpr auto kPollGap = std::chrono::milliseconds(5);
constexpr float kFrameSeconds = 1.0f / 60.0f;

bool repeatUntil(const std::function<void()>& step, const std::function<bool()>& done) {
  // The step comes before the check, so it runs at least once even if `done` already holds. 1000
  // rounds of 5 ms make 5 s, plus the time the steps take.
  for (int i = 0; i < kMaxPolls; ++i) {
    step();
    if (done()) return true;
    std::this_thread::sleep_for(kPollGap);
  }
  return false;
}
}  // namespace

bool pollUntil(engine::HttpClient& client, const std::function<bool()>& done) {
  return repeatUntil([&client] { client.poll(); }, done);
}

bool pollUntilIdle(engine::HttpClient& client) {
  return pollUntil(client, [&client] { return client.pendingCount() == 0; });
}

bool stepFramesUntil(const std::function<bool()>& done) {
  return repeatUntil([] { engine::Director::getInstance()->step(kFrameSeconds); }, done);
}

bool stepFramesUntilIdle() {
  return stepFramesUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
}

}  // namespace kit
