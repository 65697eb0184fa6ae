#pragma once

#include <functional>

namespace engine {
class HttpClient;
}

namespace kit {

// Polls the client as the frame loop would, a few milliseconds apart, until
// `done` holds; false when it still does not after about five seconds.
bool pollUntil(engine::HttpClient& client, const std::function<bool()>& done);

// Polls until the client has nothing left to deliver.
bool pollUntilIdle(engine::HttpClient& client);

// Plays director frames (1/60 s each, a few real milliseconds apart so replies can
// come in) until `done` holds; false when it still does not after about five seconds.
// For code that uses the shared client, which the frames poll.
bool stepFramesUntil(const std::function<bool()>& done);

// Plays frames until the shared client has nothing left to deliver.
bool stepFramesUntilIdle();

}  // namespace kit
