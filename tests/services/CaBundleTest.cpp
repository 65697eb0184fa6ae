/*
 * Sends one HTTPS request per case to a local server and checks whether the chosen certificate
 * bundle lets it through. Each case writes a settings file into a temporary assets folder, reloads
 * the settings, applies the bundle and reads the reply's failure kind. Settings, file access, log
 * sink and HTTP client are process-wide, so the test puts them back at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "services/CaBundle.h"
#include "services/Settings.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServer.h"
#include "tests/kit/TempFolder.h"

namespace {

// A real HTTPS request to the maker-server emulator (self-signed, for 127.0.0.1) on loopback, with the bundle
// the setting or the platform names: the emulator's own certificate lets it through, another certificate, a
// missing bundle and the system's bundle fail its certificate check.
TEST(CaBundle, HttpsTrustsExactlyTheBundleTheSettingOrThePlatformNames) {
  kit::MakerServer server(kit::MakerServer::Scheme::Https);
  // This server is never asked anything; it only supplies a valid certificate that does not belong
  // to the first one.
  kit::MakerServer other(kit::MakerServer::Scheme::Https);
  kit::TempFolder assets;
  kit::writeFile(assets.file("maker.pem"), server.certificatePem());
  kit::writeFile(assets.file("other.pem"), other.certificatePem());
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string root = files->assetsRoot();
  files->setAssetsRoot(assets.path());
  std::vector<std::string> logged;
  engine::setLogSink([&logged](const std::string& line) { logged.push_back(line); });

  struct Case {
    const char* setting;
    const char* platformBundle;
    bool used;
    bool answered;
  };
  // The third case gives both names and must be answered, so the setting wins over the platform. A
  // missing file is refused with one log line; two empty names are accepted without one, yet the
  // request fails.
  const Case cases[] = {
      {"maker.pem", "", true, true},  {"", "maker.pem", true, true},     {"maker.pem", "other.pem", true, true},
      {"other.pem", "", true, false}, {"missing.pem", "", false, false}, {"", "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("setting \"") + c.setting + "\", platform \"" + c.platformBundle + "\"");
    kit::writeFile(assets.file("settings.json"), std::string("{\"ca_bundle_file\": \"") + c.setting + "\"}");
    Settings::getInstance()->reload();
    logged.clear();
    EXPECT_EQ(useCaBundle(c.platformBundle), c.used);
    EXPECT_EQ(logged.size(), c.used ? 0u : 1u);

    engine::HttpClient* client = engine::HttpClient::getInstance();
    engine::HttpRequestScope scope;
    std::vector<engine::HttpResponse> replies;
    engine::HttpRequest request(engine::HttpRequest::Type::Get, server.url("/time"));
    request.setCallback(
        [&replies](engine::HttpClient*, const engine::HttpResponse& reply) { replies.push_back(reply); });
    client->send(request, scope);
    ASSERT_TRUE(kit::pollUntilIdle(*client));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].failure(),
              c.answered ? engine::HttpResponse::Failure::None : engine::HttpResponse::Failure::Tls)
        << replies[0].errorText();
  }

  // The sink holds a reference to a local vector, so it has to go before the test returns. The
  // reload comes after the old assets root is back, since it reads the settings file from there.
  engine::setLogSink(nullptr);
  engine::HttpClient::getInstance()->setCaBundle({});
  files->setAssetsRoot(root);
  Settings::getInstance()->reload();
}

}  // namespace
