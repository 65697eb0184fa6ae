#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/net/HttpClient.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServerSuite.h"

// The suite's maker-server emulator and the replies to requests sent to it.
class MakerServerFixture : public kit::MakerServerSuite<> {
 protected:
  // The reply to one request, after polling the client as a frame loop would.
  engine::HttpResponse fetch(const std::string& pathAndQuery,
                             engine::HttpRequest::Type type = engine::HttpRequest::Type::Get) {
    engine::HttpResponse reply(engine::HttpRequest(), 0, "", engine::HttpResponse::Failure::Other,
                               "no reply within the polls allowed");
    engine::HttpRequest request(type, server->url(pathAndQuery));
    request.setCallback([&reply](engine::HttpClient*, const engine::HttpResponse& response) { reply = response; });
    client.send(request, scope);
    kit::pollUntilIdle(client);
    return reply;
  }

  engine::HttpClient client;
  engine::HttpRequestScope scope;
};
