/*
 * Tests the native bridge against a real Java VM, in both directions. Going out, a bridge method
 * is called and the Java test side reports which method ran with which arguments, or supplies the
 * answer to return. Coming in, the Java side fires its native methods and the tests see which
 * stored callback runs. Between the two lie the failure paths, where no VM, an unattached thread,
 * no Java singleton, a thrown exception or an unknown method must each end in a default value. The
 * fixture collects log lines and drops the bridge after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bridge/CommonFunction.h"
#include "bridge/JavaMethodCall.h"
#include "engine/base/Log.h"
#include "tests/bridge/JavaTestSide.h"

using AdEvent = CommonFunction::AdEvent;

namespace {

class CommonFunctionOverJava : public ::testing::Test {
 protected:
  // A fresh bridge per test (TearDown drops this one), so no callback outlives its test.
  void SetUp() override {
    // The members, the bridge among them, are built before SetUp runs, so lines logged while the
    // bridge is created are not collected here.
    engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
  }
  void TearDown() override {
    // The sink captures this fixture and must be gone before the fixture is, or a later log line
    // would write into a destroyed vector.
    engine::setLogSink(nullptr);
    CommonFunction::setInstance(nullptr);
  }

  // Searches for a part of a line, so tests need not know what else the log puts around the
  // message.
  bool logged(const std::string& part) const {
    for (const std::string& line : logLines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // Members are initialised in the order they are declared: the Java side is fetched before the
  // bridge that talks to it.
  JavaTestSide& java = JavaTestSide::get();
  // The reference is good until TearDown drops the instance; code running after that must fetch
  // the bridge anew.
  CommonFunction& device = *CommonFunction::getInstance();
  std::vector<std::string> logLines;
};

// One bridge call and the text the Java side should report for it, as the method name followed by
// its arguments in parentheses.
struct Forwarding {
  std::function<void(CommonFunction&)> call;
  const char* expected;
};

TEST_F(CommonFunctionOverJava, EveryForwardedOperationCallsItsJavaMethodWithItsArguments) {
  // Where a method takes several numbers, mostly different values are used, so that swapped
  // arguments show up in the text: the eight floats run 1 to 8 in one row and 8 to 1 in another. A
  // 1 that comes back as 1.0 also shows that it reached Java as a floating-point value. Results
  // are ignored here; other tests check them.
  const std::vector<Forwarding> table = {
      {[](CommonFunction& b) { b.getPackageName(); }, "getPackageName()"},
      {[](CommonFunction& b) { b.getPackageVersion(); }, "getPackageVersion()"},
      {[](CommonFunction& b) { b.getOSVersion(); }, "getOSVersion()"},
      {[](CommonFunction& b) { b.getModelName(); }, "getModelName()"},
      {[](CommonFunction& b) { b.getRegion(); }, "getRegion()"},
      {[](CommonFunction& b) { b.getCurrentTime(); }, "getCurrentTime()"},
      {[](CommonFunction& b) { b.isAppInstalled("jp.sibling"); }, "isAppInstalled(jp.sibling)"},
      {[](CommonFunction& b) { b.isTablet(); }, "isTablet()"},
      {[](CommonFunction& b) { b.initLoadingIndicator(); }, "initLoadingIndicator()"},
      {[](CommonFunction& b) { b.showLoadingIndicator("wait"); }, "showLoadingIndicator(wait)"},
      {[](CommonFunction& b) { b.hideLoadingIndicator(); }, "hideLoadingIndicator()"},
      {[](CommonFunction& b) { b.isGoogleApiAvailable(); }, "isGoogleApiAvailable()"},
      {[](CommonFunction& b) { b.isChinaRelease(); }, "isChinaRelease()"},
      {[](CommonFunction& b) { b.checkNotificationsPermission(); }, "checkNotificationsPermission()"},
      {[](CommonFunction& b) { b.registerNotifications(); }, "registerNotifications()"},
      {[](CommonFunction& b) { b.unregisterNotifications(); }, "unregisterNotifications()"},
      {[](CommonFunction& b) { b.scheduleNotification("eat", "DAY_3", 4320, 0, true, 1440); },
       "scheduleNotification(eat,DAY_3,4320,0,true,1440)"},
      {[](CommonFunction& b) { b.isNotificationScheduled("DAY_5"); }, "isNotificationScheduled(DAY_5)"},
      {[](CommonFunction& b) { b.getScheduledNotifications(); }, "getScheduledNotifications()"},
      {[](CommonFunction& b) { b.cancelNotification("DAILY_2000"); }, "cancelNotification(DAILY_2000)"},
      {[](CommonFunction& b) { b.cancelAllNotifications(); }, "cancelAllNotifications()"},
      {[](CommonFunction& b) { b.initGameShare(); }, "initGameShare()"},
      {[](CommonFunction& b) { b.setGameShareInfo("t", "x", "l", "p.png"); }, "setGameShareInfo(t,x,l,p.png)"},
      {[](CommonFunction& b) { b.showGameShare(); }, "showGameShare()"},
      {[](CommonFunction& b) { b.showGameShareMail("a@b"); }, "showGameShareMail(a@b)"},
      {[](CommonFunction& b) { b.showGameShareTwitter(); }, "showGameShareTwitter()"},
      {[](CommonFunction& b) { b.showGameShareFacebook(); }, "showGameShareFacebook()"},
      {[](CommonFunction& b) { b.showGameShareLine(); }, "showGameShareLine()"},
      {[](CommonFunction& b) { b.showGameShareInstagram(); }, "showGameShareInstagram()"},
      {[](CommonFunction& b) { b.showGameShareWeibo(); }, "showGameShareWeibo()"},
      {[](CommonFunction& b) { b.pauseAdsLoading(); }, "pauseAdsLoading()"},
      {[](CommonFunction& b) { b.resumeAdsLoading(); }, "resumeAdsLoading()"},
      {[](CommonFunction& b) { b.initAmazon("key", false); }, "initAmazon(key,false)"},
      {[](CommonFunction& b) { b.showAmazon(); }, "showAmazon()"},
      {[](CommonFunction& b) { b.hideAmazon(); }, "hideAmazon()"},
      {[](CommonFunction& b) { b.showAmazonDialog(); }, "showAmazonDialog()"},
      {[](CommonFunction& b) { b.showDialogAds("T", "M", "Yes", "No", "https://x"); },
       "showDialogAds(T,M,Yes,No,https://x)"},
      {[](CommonFunction& b) { b.initAdmob("app"); }, "initAdmob(app)"},
      {[](CommonFunction& b) { b.createAdmobBanner(3, "unit", 1.5f, -2, 320, 50, 640, 960, 0.25f, 1e6f, true); },
       "createAdmobBanner(3,unit,1.5,-2.0,320.0,50.0,640.0,960.0,0.25,1000000.0,true)"},
      {[](CommonFunction& b) { b.showAdmobBanner(3); }, "showAdmobBanner(3)"},
      {[](CommonFunction& b) { b.hideAdmobBanner(-1); }, "hideAdmobBanner(-1)"},
      {[](CommonFunction& b) { b.createAdmobInterstitial(2, "unit", false); }, "createAdmobInterstitial(2,unit,false)"},
      {[](CommonFunction& b) { b.showAdmobInterstitial(2); }, "showAdmobInterstitial(2)"},
      {[](CommonFunction& b) { b.createAdmobVideo("video"); }, "createAdmobVideo(video)"},
      {[](CommonFunction& b) { b.isAdmobVideoReady(); }, "isAdmobVideoReady()"},
      {[](CommonFunction& b) { b.showAdmobVideo(); }, "showAdmobVideo()"},
      {[](CommonFunction& b) { b.initAdGeneration(); }, "initAdGeneration()"},
      {[](CommonFunction& b) { b.createAdGenerationBanner(1, "spot", 1, 2, 3, 4, 5, 6, 7, 8, false); },
       "createAdGenerationBanner(1,spot,1.0,2.0,3.0,4.0,5.0,6.0,7.0,8.0,false)"},
      {[](CommonFunction& b) { b.showAdGenerationBanner(1); }, "showAdGenerationBanner(1)"},
      {[](CommonFunction& b) { b.hideAdGenerationBanner(1); }, "hideAdGenerationBanner(1)"},
      {[](CommonFunction& b) { b.initYomob("y"); }, "initYomob(y)"},
      {[](CommonFunction& b) { b.createYomobVideo("v"); }, "createYomobVideo(v)"},
      {[](CommonFunction& b) { b.isYomobVideoReady(); }, "isYomobVideoReady()"},
      {[](CommonFunction& b) { b.showYomobVideo(); }, "showYomobVideo()"},
      {[](CommonFunction& b) { b.showYomobTestView(); }, "showYomobTestView()"},
      {[](CommonFunction& b) { b.initAID("jp.pkg"); }, "initAID(jp.pkg)"},
      {[](CommonFunction& b) { b.startAIDLoading(); }, "startAIDLoading()"},
      {[](CommonFunction& b) { b.stopAIDLoading(); }, "stopAIDLoading()"},
      {[](CommonFunction& b) { b.showAIDDialog(); }, "showAIDDialog()"},
      {[](CommonFunction& b) { b.initNend(); }, "initNend()"},
      {[](CommonFunction& b) { b.createNendInterstitial("k", "s", true); }, "createNendInterstitial(k,s,true)"},
      {[](CommonFunction& b) { b.showNendInterstitial(); }, "showNendInterstitial()"},
      {[](CommonFunction& b) { b.createNendFullBoard("k", "s", false); }, "createNendFullBoard(k,s,false)"},
      {[](CommonFunction& b) { b.showNendFullBoard("s"); }, "showNendFullBoard(s)"},
      {[](CommonFunction& b) { b.initImobile("pub", "media"); }, "initImobile(pub,media)"},
      {[](CommonFunction& b) { b.createImobile("spot", true); }, "createImobile(spot,true)"},
      {[](CommonFunction& b) { b.showImobile("spot"); }, "showImobile(spot)"},
      {[](CommonFunction& b) { b.initAdfurikunVideo(); }, "initAdfurikunVideo()"},
      {[](CommonFunction& b) { b.createAdfurikunVideo("app"); }, "createAdfurikunVideo(app)"},
      {[](CommonFunction& b) { b.isAdfurikunVideoReady(); }, "isAdfurikunVideoReady()"},
      {[](CommonFunction& b) { b.showAdfurikunVideo(); }, "showAdfurikunVideo()"},
      {[](CommonFunction& b) { b.createAdfurikunNativeVideo("app", 8, 7, 6, 5, 4, 3, 2, 1); },
       "createAdfurikunNativeVideo(app,8.0,7.0,6.0,5.0,4.0,3.0,2.0,1.0)"},
      {[](CommonFunction& b) { b.showAdfurikunNativeVideo(); }, "showAdfurikunNativeVideo()"},
      {[](CommonFunction& b) { b.hideAdfurikunNativeVideo(); }, "hideAdfurikunNativeVideo()"},
  };
  for (const Forwarding& row : table) {
    row.call(device);
    // The comparison is with this row's text alone, so a call left over from an earlier row or a
    // second call by the same operation would fail too.
    EXPECT_EQ(java.takeCalls(), row.expected);
  }
  // The message is evaluated only when the check fails, so front() is not reached with an empty
  // vector.
  EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(CommonFunctionOverJava, LocalAnswersNeverReachJava) {
  // The Java side has an answer ready, so an empty result shows that it was not asked.
  java.answer("getIDFA", "advertising-id");
  EXPECT_EQ(device.getIDFA(), "");
  device.grantNotificationsPermission();
  device.createAdmobNative();
  // The generic parameter pack spares naming the callback's argument types; the body matters only
  // if it runs, and then it fails the test.
  device.setAdsAdmobNativeCallback([](auto&...) { ADD_FAILURE() << "the native-ad callback is never called"; });
  EXPECT_EQ(java.takeCalls(), "");
}

// The same text twice: as the bytes the native side uses and as hexadecimal code points separated
// by spaces. The second form lets the Java side describe a string without sending it through the
// conversion under test.
struct Text {
  const char* utf8;
  const char* codePoints;
};

// Japanese, supplementary characters (4 bytes in UTF-8, 6 in JNI's modified UTF-8) and a NUL byte.
const std::vector<Text> kTexts = {
    {"たびびとは きのこを たべた", "305F 3073 3073 3068 306F 20 304D 306E 3053 3092 20 305F 3079 305F"},
    {"😀🍄", "1F600 1F344"},
    {"𠮷野家", "20BB7 91CE 5BB6"},
    {"", ""},
};

// JNI's own string functions expect modified UTF-8, which writes a supplementary character as two
// surrogates of three bytes each. U+20BB7, for example, is F0 A0 AE B7 in UTF-8 but the pair D842
// DFB7 in Java, so handing the bytes over unchanged would garble it.
TEST_F(CommonFunctionOverJava, StringsCarryJapaneseAndEmojiIntoJava) {
  for (const Text& text : kTexts) {
    device.showLoadingIndicator(text.utf8);
    EXPECT_EQ(java.codePointsOfLastText(), text.codePoints) << text.utf8;
  }
  // The explicit length keeps the NUL and what follows it; built from the literal alone, the
  // string would end after "a". The table holds plain C strings and cannot carry this case.
  const std::string withNul("a\0b", 3);
  device.showLoadingIndicator(withNul);
  EXPECT_EQ(java.codePointsOfLastText(), "61 0 62");
}

TEST_F(CommonFunctionOverJava, StringResultsCarryJapaneseAndEmojiOutOfJava) {
  for (const Text& text : kTexts) {
    java.answerCodePoints("getModelName", text.codePoints);
    EXPECT_EQ(device.getModelName(), text.utf8) << text.codePoints;
  }
  java.answerCodePoints("getScheduledNotifications", "44 0 41");
  // Here too the length is given, since the expected text has a NUL in the middle and the result
  // must not be cut there.
  EXPECT_EQ(device.getScheduledNotifications(), std::string("D\0A", 3));
}

TEST_F(CommonFunctionOverJava, LongAndBooleanResultsComeFromJava) {
  java.answer("getCurrentTime", "1712251230123");
  // The value needs more than 32 bits, so an answer squeezed through an int would come out
  // different; the smallest 64-bit number below tests the far end of the range.
  EXPECT_EQ(device.getCurrentTime(), 1712251230123);
  java.answer("getCurrentTime", "-9223372036854775808");
  EXPECT_EQ(device.getCurrentTime(), INT64_MIN);

  // The Java method name beside the bridge call that asks for it. The argument values play no
  // part, as the Java side answers by name.
  const std::vector<std::pair<const char*, std::function<bool(CommonFunction&)>>> queries = {
      {"isTablet", [](CommonFunction& b) { return b.isTablet(); }},
      {"isAppInstalled", [](CommonFunction& b) { return b.isAppInstalled("jp.sibling"); }},
      {"isGoogleApiAvailable", [](CommonFunction& b) { return b.isGoogleApiAvailable(); }},
      {"isChinaRelease", [](CommonFunction& b) { return b.isChinaRelease(); }},
      {"checkNotificationsPermission", [](CommonFunction& b) { return b.checkNotificationsPermission(); }},
      {"registerNotifications", [](CommonFunction& b) { return b.registerNotifications(); }},
      {"isNotificationScheduled", [](CommonFunction& b) { return b.isNotificationScheduled("DAY_3"); }},
      {"isAdmobVideoReady", [](CommonFunction& b) { return b.isAdmobVideoReady(); }},
      {"isYomobVideoReady", [](CommonFunction& b) { return b.isYomobVideoReady(); }},
      {"isAdfurikunVideoReady", [](CommonFunction& b) { return b.isAdfurikunVideoReady(); }},
  };
  // Both answers are tried because a default could pass for one of them: the two notification
  // permission queries default to true and the others checked in this file to false.
  for (const auto& [method, query] : queries) {
    java.answer(method, "true");
    EXPECT_TRUE(query(device)) << method;
    java.answer(method, "false");
    EXPECT_FALSE(query(device)) << method;
  }
}

TEST_F(CommonFunctionOverJava, RegionIsJapanChinaOrOther) {
  // The match is exact: lower-case "jp", the longer "JPN" and an empty answer all count as other.
  const std::vector<std::pair<const char*, int>> table = {
      {"JP", CommonFunction::kRegionJapan}, {"CN", CommonFunction::kRegionChina},  {"US", CommonFunction::kRegionOther},
      {"jp", CommonFunction::kRegionOther}, {"JPN", CommonFunction::kRegionOther}, {"", CommonFunction::kRegionOther},
  };
  for (const auto& [answer, region] : table) {
    java.answer("getRegion", answer);
    EXPECT_EQ(device.getRegion(), region) << answer;
  }
}

// The defaults of a bridge that reaches no Java method.
void expectDefaults(CommonFunction& device) {
  // Text defaults to empty, numbers to 0 and the region to other, while the two permission queries
  // default to true. A change to one of these values touches several tests, since the cases
  // without a VM, thread or singleton share this list.
  EXPECT_EQ(device.getPackageName(), "");
  EXPECT_EQ(device.getScheduledNotifications(), "");
  EXPECT_FALSE(device.isTablet());
  EXPECT_FALSE(device.isAppInstalled("jp.sibling"));
  EXPECT_FALSE(device.isAdmobVideoReady());
  EXPECT_EQ(device.getCurrentTime(), 0);
  EXPECT_EQ(device.getRegion(), CommonFunction::kRegionOther);
  EXPECT_TRUE(device.checkNotificationsPermission());
  EXPECT_TRUE(device.registerNotifications());
  // Returns nothing to compare; it is here so that an operation with several text arguments also
  // gets through without Java.
  device.showDialogAds("T", "M", "Yes", "No", "https://x");
}

TEST_F(CommonFunctionOverJava, WithoutAJavaVMEveryOperationGivesItsDefault) {
  for (const char* method : {"getPackageName", "isTablet", "checkNotificationsPermission", "registerNotifications"}) {
    // The package name and the two permission answers differ from their defaults, so an answer
    // that did come from Java would be noticed. Wrapping the name in std::string compares the
    // characters and not the two pointers.
    java.answer(method, method == std::string("getPackageName") ? "jp.game" : "false");
  }
  CommonFunction::setJavaVM(nullptr);
  EXPECT_EQ(device.getJavaInstance(), nullptr);
  expectDefaults(device);
  EXPECT_EQ(java.takeCalls(), "");
}

// A thread the native side started and never attached (a worker, or SDL's before it attaches) reaches no Java.
TEST_F(CommonFunctionOverJava, OnAThreadTheVMDoesNotKnowEveryOperationGivesItsDefault) {
  for (const char* method : {"getPackageName", "isTablet", "checkNotificationsPermission", "registerNotifications"}) {
    java.answer(method, method == std::string("getPackageName") ? "jp.game" : "false");
  }
  // JNI environments belong to one thread, and a thread that was not attached has none. The bridge
  // has to see this and give the defaults instead of using another thread's environment.
  std::thread unattached([this] {
    EXPECT_EQ(device.getJavaInstance(), nullptr);
    expectDefaults(device);
  });
  // Joining first means the thread has finished its calls before the record is read.
  unattached.join();
  EXPECT_EQ(java.takeCalls(), "");
  EXPECT_EQ(device.getPackageName(), "jp.game") << "the game's own thread still reaches Java";
}

TEST_F(CommonFunctionOverJava, WithoutAJavaSingletonEveryOperationGivesItsDefault) {
  // The VM and the thread are in order here; what is missing is the Java object the methods would
  // be called on.
  java.hideSingleton(true);
  expectDefaults(device);
  EXPECT_EQ(java.takeCalls(), "");
}

// Results are turned into text so that one table can hold strings, booleans, numbers and an
// operation that returns nothing.
struct Throwing {
  const char* method;
  const char* answer;  // what Java would have answered, had it not thrown
  std::function<std::string(CommonFunction&)> result;
  const char* expected;
};

// The prepared answers differ from the defaults, so "0" for the time can only be the default and
// not the 77 Java had ready. The region's default shows as "2", the number behind kRegionOther.
// For showAdmobVideo the comma expression yields "returned" once the call has come back.
TEST_F(CommonFunctionOverJava, JavaExceptionIsLoggedClearedAndGivesTheDefault) {
  const std::vector<Throwing> table = {
      {"getPackageName", "jp.game", [](CommonFunction& b) { return b.getPackageName(); }, ""},
      {"isTablet", "true", [](CommonFunction& b) { return std::to_string(b.isTablet()); }, "0"},
      {"checkNotificationsPermission", "false",
       [](CommonFunction& b) { return std::to_string(b.checkNotificationsPermission()); }, "1"},
      {"getCurrentTime", "77", [](CommonFunction& b) { return std::to_string(b.getCurrentTime()); }, "0"},
      {"getRegion", "JP", [](CommonFunction& b) { return std::to_string(b.getRegion()); }, "2"},
      {"showAdmobVideo", "", [](CommonFunction& b) { return (b.showAdmobVideo(), "returned"); }, "returned"},
  };
  java.answer("getModelName", "Pixel");
  for (const Throwing& row : table) {
    java.answer(row.method, row.answer);
    java.throwFrom(row.method);
    // Emptied for each row, so a matching line must stem from this row's exception.
    logLines.clear();
    EXPECT_EQ(row.result(device), row.expected) << row.method;
    EXPECT_TRUE(
        logged(std::string(row.method) + ": java.lang.IllegalStateException: " + row.method + " was told to throw"))
        << row.method;
    // Most JNI calls are not allowed while an exception is pending. A normal answer right after
    // the failure shows that the exception was cleared and not just logged.
    EXPECT_EQ(device.getModelName(), "Pixel") << "the call after " << row.method;
  }
}

TEST_F(CommonFunctionOverJava, MissingOrMistypedMethodGivesTheDefaultAndTheNextCallWorks) {
  java.answer("isTablet", "true");
  JNIEnv* env = java.env();
  // Holds the local reference for the length of the test and releases it afterwards; the calls
  // below borrow the raw object through get().
  bridge::LocalRef<jobject> singleton(env, device.getJavaInstance());
  ASSERT_TRUE(singleton);

  // The fallback's type also says what the method should return, so a string fallback makes this a
  // call for a method returning a string.
  EXPECT_EQ(bridge::callJavaMethod(env, singleton.get(), "noSuchMethod", std::string("fallback")), "fallback");
  EXPECT_TRUE(logged("java.lang.NoSuchMethodError: noSuchMethod"));
  EXPECT_TRUE(device.isTablet());

  logLines.clear();
  // isTablet exists but takes no arguments. The extra 7 and the boolean fallback make the
  // signature (I)Z, for which there is no method. Java's answer is set to true, so the false can
  // only be the fallback.
  EXPECT_FALSE(bridge::callJavaMethod(env, singleton.get(), "isTablet", false, 7));
  EXPECT_TRUE(logged("java.lang.NoSuchMethodError: Lcom/lorvane/gameengine/CommonFunction;.isTablet(I)Z"));
  // The correctly typed call must still find its method after the failed lookup.
  EXPECT_TRUE(device.isTablet());
}

TEST_F(CommonFunctionOverJava, CommonEventBeforeItsCallbackIsSetIsDropped) {
  std::vector<std::string> events;
  device.setCommonCallback(nullptr);
  // The arguments are hexadecimal code points: 4B is "K" and 76 is "v".
  java.fireCommon("4B", "76");
  EXPECT_TRUE(events.empty());

  device.setCommonCallback(
      [&](const std::string& key, const std::string& value) { events.push_back(key + "=" + value); });
  // "SHARE" = "シェア 😀"
  java.fireCommon("53 48 41 52 45", "30B7 30A7 30A2 20 1F600");
  // The list holds just the second event, so the one fired without a callback was dropped and not
  // kept for later delivery.
  EXPECT_EQ(events, std::vector<std::string>{"SHARE=シェア 😀"});
}

// Describes one family of ad events: the beginning its Java native names share, and the bridge
// method that stores its five callbacks. The pointer to member lets the same test body run for
// interstitials and videos.
struct AdNatives {
  const char* prefix;
  void (CommonFunction::*set)(CommonFunction::AdCallback, CommonFunction::AdCallback, CommonFunction::AdCallback,
                              CommonFunction::AdCallback, CommonFunction::AdCallback);
};

const std::vector<AdNatives> kAdNatives = {
    {"onAdsInterstitial", &CommonFunction::setAdsInterstitialCallback},
    {"onAdsVideo", &CommonFunction::setAdsVideoCallback},
};
// In the order the setters take their callbacks. Joined to a prefix they give the native's name,
// such as onAdsVideoReady.
const char* const kPositions[] = {"Ready", "Started", "Reward", "Closed", "Failed"};

// Two events are fired alone before the whole row: the third position must give "c" and the fifth
// "e". This ties a callback to the event's name, where firing the five in sequence could hide one
// that merely follows the order of arrival.
TEST_F(CommonFunctionOverJava, EachAdEventRunsTheCallbackOfItsPosition) {
  for (const AdNatives& natives : kAdNatives) {
    // Lives for one turn of the loop while the stored callbacks refer to it, so they are replaced
    // by empty ones before the turn ends.
    std::string ran;
    // Builds a callback that appends its letter. The letter is captured by value because the
    // parameter is gone once mark returns, while the text is shared by reference.
    auto mark = [&ran](char letter) { return [&ran, letter] { ran += letter; }; };
    (device.*natives.set)(mark('a'), mark('b'), mark('c'), mark('d'), mark('e'));
    java.fire(std::string(natives.prefix) + "Reward");
    EXPECT_EQ(ran, "c") << natives.prefix;
    java.fire(std::string(natives.prefix) + "Failed");
    EXPECT_EQ(ran, "ce") << natives.prefix;
    ran.clear();
    for (const char* position : kPositions) java.fire(natives.prefix + std::string(position));
    EXPECT_EQ(ran, "abcde") << natives.prefix;
    (device.*natives.set)(nullptr, nullptr, nullptr, nullptr, nullptr);
  }
}

TEST_F(CommonFunctionOverJava, SettingAdCallbacksAgainReplacesThemAndEmptyOnesAreDropped) {
  for (const AdNatives& natives : kAdNatives) {
    std::string ran;
    auto mark = [&ran](char letter) { return [&ran, letter] { ran += letter; }; };
    (device.*natives.set)(mark('a'), mark('b'), mark('c'), mark('d'), mark('e'));
    (device.*natives.set)(mark('A'), nullptr, mark('C'), nullptr, nullptr);
    for (const char* position : kPositions) java.fire(natives.prefix + std::string(position));
    // Setting replaces all five positions together. A lower-case letter here would mean that an
    // empty argument had left the earlier callback in place.
    EXPECT_EQ(ran, "AC") << natives.prefix;
  }
}

// The stored callable must stay alive until it returns, even if it replaces itself on the way.
// Running it directly from the bridge's own slot would destroy the captured text before the line
// that reads it.
TEST_F(CommonFunctionOverJava, CallbackMayReplaceTheCallbacksWhileItRuns) {
  std::string ran;
  // The captured text lives in the stored callback, which replacing the callbacks destroys.
  auto replaceThenReadCapture = [&, text = std::string(64, 'x')] {
    device.setAdsVideoCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
    ran = "reward after " + text.substr(0, 1);
  };
  device.setAdsVideoCallback(nullptr, nullptr, replaceThenReadCapture, nullptr, nullptr);
  java.fire("onAdsVideoReward");
  // By now the reward position is empty, so this event also covers firing into a slot that was
  // cleared from within a callback.
  java.fire("onAdsVideoReward");
  EXPECT_EQ(ran, "reward after x");
}

}  // namespace
