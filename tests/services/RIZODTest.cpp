/*
 * Tests the check-in that RIZOD sends: the form body it builds, and what a reply does to the
 * stored id and the dialog-ads handler. A test points the settings at a local server, tells that
 * server what to reply, and then lets checkIn() log in and step frames until the request is over.
 * Faults share one parameterised test that expects no effect at all. RIZOD, the settings, the
 * phone and the HTTP client are shared instances, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bridge/CommonFunction.h"
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "services/RIZOD.h"
#include "services/Settings.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/FaultyEndpoint.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/Kit.h"
#include "tests/kit/MakerServer.h"

namespace {

// A phone whose facts hold the characters a form body must encode.
class Phone : public CommonFunction {
 public:
  std::string getPackageName() override { return "com.lorvane.mirelo4"; }
  std::string getPackageVersion() override { return "1.2.0"; }
  std::string getOSVersion() override { return "Android 14"; }
  // Sent raw, '&' would end the field and '=' would look like a separator; the expected bodies
  // carry them as %26 and %3D.
  std::string getModelName() override { return "Pixel&Co=8"; }
};

class RIZODTest : public testing::Test {
 protected:
  void SetUp() override {
    // The frames poll the HTTP client.
    engine::Director::getInstance()->startAnimation();
    CommonFunction::setInstance(std::make_unique<Phone>());
    // Fixes lang=ja in the expected bodies, whatever language the machine running the tests has.
    engine::Application::setCurrentLanguage(engine::kLanguageJapanese);
    // Half a second keeps the timeout case short.
    engine::HttpClient::getInstance()->setTotalTimeout(std::chrono::milliseconds(500));
  }

  void TearDown() override {
    // The next test has to begin with an instance that has not yet taken a reply.
    RIZOD::destroyInstance();
    CommonFunction::setInstance(nullptr);
    engine::Application::useEnvironmentLanguage();
    engine::HttpClient::getInstance()->setTotalTimeout(engine::HttpClient::kDefaultTotalTimeout);
    // The file must be gone before the reload, which would otherwise read the test server's
    // address again.
    std::remove(kit.dataFolder().file("settings.json").c_str());
    Settings::getInstance()->reload();
  }

  // The game's settings in the data folder: the check-in server and, when given, another password.
  void useServer(const std::string& baseUrl, const std::string& password = "") {
    // The JSON is joined from plain strings, so neither argument may contain a quote or a
    // backslash.
    std::string settings = "{\"checkin_server_url\": \"" + baseUrl + "\"";
    // An empty password leaves the member out, so that the password configured elsewhere stays in
    // force.
    if (!password.empty()) settings += ", \"checkin_password\": \"" + password + "\"";
    kit::writeFile(kit.dataFolder().file("settings.json"), settings + "}");
    Settings::getInstance()->reload();
  }

  // One check-in, played to its reply; whether the dialog-ads handler ran.
  bool checkIn() {
    // The handler refers to this local, so the request has to be over before the function returns.
    bool dialogAds = false;
    RIZOD* rizod = RIZOD::getInstance();
    rizod->setDialogAdsHandler([&dialogAds] { dialogAds = true; });
    rizod->logIn();
    // The request must be under way as soon as logIn() returns; otherwise the wait below would end
    // at once and prove nothing.
    EXPECT_TRUE(rizod->isRequesting());
    EXPECT_TRUE(kit::stepFramesUntil([rizod] { return !rizod->isRequesting(); })) << "no reply came";
    return dialogAds;
  }

  // 0 means that no id is stored.
  int storedId() const { return kit.store().getIntegerForKey(RIZOD::kDeviceIdKey, 0); }

  kit::Kit kit;
};

TEST_F(RIZODTest, BodyEncodesTheDeviceFactsAndAddsOnlyAPositiveId) {
  // The space in "Android 14" is expected as %20, not as '+', and an id of 0 leaves the field out
  // altogether.
  EXPECT_EQ(RIZOD::requestBody(0),
            "pn=com.lorvane.mirelo4&pv=1.2.0&ov=Android%2014&lang=ja&model=Pixel%26Co%3D8&json=1");
  EXPECT_EQ(RIZOD::requestBody(-3), RIZOD::requestBody(0));
  EXPECT_EQ(RIZOD::requestBody(42),
            "pn=com.lorvane.mirelo4&pv=1.2.0&ov=Android%2014&lang=ja&model=Pixel%26Co%3D8&json=1&id=42");
  // French goes out as lang=en, so the body doesn't simply pass on the app's language.
  engine::Application::setCurrentLanguage(engine::kLanguageFrench);
  EXPECT_EQ(RIZOD::requestBody(0),
            "pn=com.lorvane.mirelo4&pv=1.2.0&ov=Android%2014&lang=en&model=Pixel%26Co%3D8&json=1");
}

TEST_F(RIZODTest, FirstStartStoresTheGivenIdAndTheNextStartSendsIt) {
  kit::MakerServer server;
  useServer(server.baseUrl());
  server.tell("/test/checkin?dialogad=1&userid=42");

  EXPECT_TRUE(checkIn());
  EXPECT_EQ(storedId(), 42);
  EXPECT_TRUE(RIZOD::getInstance()->isDone());

  // The next start: the server answers with the id it was sent.
  RIZOD::destroyInstance();
  // 77 is what a client without an id would be given, so 42 in the store afterwards shows that the
  // request carried the stored id.
  server.tell("/test/checkin?dialogad=0&userid=77");
  EXPECT_FALSE(checkIn());
  EXPECT_EQ(storedId(), 42) << "the second check-in did not send the stored id";
}

TEST_F(RIZODTest, ReplyWithoutAnIdFlagsDialogAdsAndKeepsTheStoredId) {
  kit::MakerServer server;
  useServer(server.baseUrl());
  // Storing 9 beforehand would reveal an overwrite with the reply's 0.
  kit.store().setIntegerForKey(RIZOD::kDeviceIdKey, 9);
  server.tell("/test/checkin?dialogad=1&userid=0");
  EXPECT_TRUE(checkIn());
  EXPECT_EQ(storedId(), 9);
}

TEST_F(RIZODTest, OnlyTheFirstAcceptedReplyCounts) {
  kit::MakerServer server;
  useServer(server.baseUrl());
  server.tell("/test/checkin?dialogad=1&userid=42");
  EXPECT_TRUE(checkIn());
  // Clearing the id makes a second effect visible: if the same instance took another reply, 42
  // would be stored again.
  kit.store().setIntegerForKey(RIZOD::kDeviceIdKey, 0);
  EXPECT_FALSE(checkIn()) << "a later reply was taken";
  EXPECT_EQ(storedId(), 0);
}

struct Fault {
  const char* what;
  // "refused", "tls", "password", or a kind of the server's fault switch.
  const char* kind;
};

// Building on the same fixture runs each fault through the same checkIn() as the good replies.
class RIZODFault : public RIZODTest, public testing::WithParamInterface<Fault> {};

TEST_P(RIZODFault, ChangesNothingAndTellsNobody) {
  // An id from earlier shows whether a fault erases or replaces it.
  kit.store().setIntegerForKey(RIZOD::kDeviceIdKey, 5);
  const std::string kind = GetParam().kind;
  // Here the endpoint runs as "none" and the fault lies in the settings, so the refusal has to
  // come from the server itself.
  const bool wrongPassword = kind == "password";
  kit::MakerServer server;
  kit::FaultyEndpoint endpoint(wrongPassword ? "none" : kind, server, {RIZOD::kPath});
  useServer(endpoint.baseUrl(), wrongPassword ? "wrongpw1" : "");

  EXPECT_FALSE(checkIn());
  EXPECT_EQ(storedId(), 5);
  EXPECT_FALSE(RIZOD::getInstance()->isDone());
  // Looks for the password in force, which is "wrongpw1" in the password case and the configured
  // one in the others.
  EXPECT_FALSE(kit.logged(Settings::getInstance()->getString("checkin_password"))) << "the password reached the log";
}

INSTANTIATE_TEST_SUITE_P(Cases, RIZODFault,
                         testing::Values(Fault{"connection refused", "refused"}, Fault{"certificate refused", "tls"},
                                         Fault{"wrong password", "password"}, Fault{"status 500", "500"},
                                         Fault{"timeout", "timeout"}, Fault{"garbage body", "garbage"}),
                         kit::CaseName());

}  // namespace
