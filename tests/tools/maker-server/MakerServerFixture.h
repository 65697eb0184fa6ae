#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/net/HttpClient.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServer.h"

// One maker-server emulator for a whole suite, and the replies to requests sent to it.
class MakerServerFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server = new kit::MakerServer(); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }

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

  inline static kit::MakerServer* server = nullptr;
  engine::HttpClient client;
  engine::HttpRequestScope scope;
};
