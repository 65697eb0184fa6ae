package com.lorvane.gameengine;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.StringJoiner;

// Stands in for the app's Java side in the bridge tests. Every method the native bridge calls records
// "name(arg,arg,...)" and gives the answer the test chose ("" / false / 0 when none); the static
// methods at the end are the test's controls and fire the natives the bridge registers.
public class CommonFunction {
  private static final CommonFunction instance = new CommonFunction();
  private static boolean singletonHidden = false;
  private static final List<String> calls = new ArrayList<>();
  private static final Map<String, String> answers = new HashMap<>();
  private static final Set<String> throwing = new HashSet<>();
  private static String lastText = "";

  public static CommonFunction getInstance() {
    return singletonHidden ? null : instance;
  }

  private static final Set<String> helpers = Set.of("record", "text", "flag", "number");

  // Records the call of the bridged method that called this one (through text, flag or number, or
  // directly), throws when the test asked that method to, and gives the method's name.
  private static String record(Object... args) {
    String method = StackWalker.getInstance()
        .walk(frames -> frames.map(StackWalker.StackFrame::getMethodName).filter(m -> !helpers.contains(m)).findFirst())
        .get();
    StringJoiner joined = new StringJoiner(",", method + "(", ")");
    for (Object arg : args) {
      joined.add(String.valueOf(arg));
      if (arg instanceof String) lastText = (String) arg;
    }
    calls.add(joined.toString());
    if (throwing.contains(method)) throw new IllegalStateException(method + " was told to throw");
    return method;
  }

  private static String text(Object... args) {
    return answers.getOrDefault(record(args), "");
  }

  private static boolean flag(Object... args) {
    return Boolean.parseBoolean(answers.get(record(args)));
  }

  private static long number(Object... args) {
    String answer = answers.get(record(args));
    return answer == null ? 0 : Long.parseLong(answer);
  }

  public String getPackageName() { return text(); }
  public String getPackageVersion() { return text(); }
  public String getOSVersion() { return text(); }
  public String getModelName() { return text(); }
  public String getRegion() { return text(); }
  public long getCurrentTime() { return number(); }
  public boolean isAppInstalled(String pkg) { return flag(pkg); }
  public boolean isTablet() { return flag(); }

  public void initLoadingIndicator() { record(); }
  public void showLoadingIndicator(String text) { record(text); }
  public void hideLoadingIndicator() { record(); }

  public boolean isGoogleApiAvailable() { return flag(); }
  public boolean isChinaRelease() { return flag(); }

  public boolean checkNotificationsPermission() { return flag(); }
  public boolean registerNotifications() { return flag(); }
  public void unregisterNotifications() { record(); }
  public void scheduleNotification(String message, String id, int delay, int second, boolean repeat, int interval) {
    record(message, id, delay, second, repeat, interval);
  }
  public boolean isNotificationScheduled(String id) { return flag(id); }
  public String getScheduledNotifications() { return text(); }
  public void cancelNotification(String id) { record(id); }
  public void cancelAllNotifications() { record(); }

  public void initGameShare() { record(); }
  public void setGameShareInfo(String title, String text, String link, String picture) {
    record(title, text, link, picture);
  }
  public void showGameShare() { record(); }
  public void showGameShareMail(String address) { record(address); }
  public void showGameShareTwitter() { record(); }
  public void showGameShareFacebook() { record(); }
  public void showGameShareLine() { record(); }
  public void showGameShareInstagram() { record(); }
  public void showGameShareWeibo() { record(); }

  public void pauseAdsLoading() { record(); }
  public void resumeAdsLoading() { record(); }

  public void initAmazon(String key, boolean flag) { record(key, flag); }
  public void showAmazon() { record(); }
  public void hideAmazon() { record(); }
  public void showAmazonDialog() { record(); }

  public void showDialogAds(String title, String message, String first, String second, String address) {
    record(title, message, first, second, address);
  }

  public void initAdmob(String appId) { record(appId); }
  public void createAdmobBanner(int index, String unitId, float x, float y, float width, float height,
      float screenWidth, float screenHeight, float glWidth, float glHeight, boolean flag) {
    record(index, unitId, x, y, width, height, screenWidth, screenHeight, glWidth, glHeight, flag);
  }
  public void showAdmobBanner(int index) { record(index); }
  public void hideAdmobBanner(int index) { record(index); }
  public void createAdmobInterstitial(int index, String unitId, boolean flag) { record(index, unitId, flag); }
  public void showAdmobInterstitial(int index) { record(index); }
  public void createAdmobVideo(String unitId) { record(unitId); }
  public boolean isAdmobVideoReady() { return flag(); }
  public void showAdmobVideo() { record(); }

  public void initAdGeneration() { record(); }
  public void createAdGenerationBanner(int index, String spotId, float x, float y, float width, float height,
      float screenWidth, float screenHeight, float glWidth, float glHeight, boolean flag) {
    record(index, spotId, x, y, width, height, screenWidth, screenHeight, glWidth, glHeight, flag);
  }
  public void showAdGenerationBanner(int index) { record(index); }
  public void hideAdGenerationBanner(int index) { record(index); }

  public void initYomob(String id) { record(id); }
  public void createYomobVideo(String id) { record(id); }
  public boolean isYomobVideoReady() { return flag(); }
  public void showYomobVideo() { record(); }
  public void showYomobTestView() { record(); }

  public void initAID(String pkg) { record(pkg); }
  public void startAIDLoading() { record(); }
  public void stopAIDLoading() { record(); }
  public void showAIDDialog() { record(); }

  public void initNend() { record(); }
  public void createNendInterstitial(String key, String spotId, boolean flag) { record(key, spotId, flag); }
  public void showNendInterstitial() { record(); }
  public void createNendFullBoard(String key, String spotId, boolean flag) { record(key, spotId, flag); }
  public void showNendFullBoard(String spotId) { record(spotId); }

  public void initImobile(String publisherId, String mediaId) { record(publisherId, mediaId); }
  public void createImobile(String spotId, boolean flag) { record(spotId, flag); }
  public void showImobile(String spotId) { record(spotId); }

  public void initAdfurikunVideo() { record(); }
  public void createAdfurikunVideo(String appId) { record(appId); }
  public boolean isAdfurikunVideoReady() { return flag(); }
  public void showAdfurikunVideo() { record(); }
  public void createAdfurikunNativeVideo(String appId, float x, float y, float width, float height,
      float screenWidth, float screenHeight, float glWidth, float glHeight) {
    record(appId, x, y, width, height, screenWidth, screenHeight, glWidth, glHeight);
  }
  public void showAdfurikunNativeVideo() { record(); }
  public void hideAdfurikunNativeVideo() { record(); }

  // The natives the bridge registers.
  private static native void onCommonCallback(String key, String value);
  private static native void onAdsInterstitialReady();
  private static native void onAdsInterstitialStarted();
  private static native void onAdsInterstitialReward();
  private static native void onAdsInterstitialClosed();
  private static native void onAdsInterstitialFailed();
  private static native void onAdsVideoReady();
  private static native void onAdsVideoStarted();
  private static native void onAdsVideoReward();
  private static native void onAdsVideoClosed();
  private static native void onAdsVideoFailed();

  // The test's controls.
  public static void reset() {
    singletonHidden = false;
    calls.clear();
    answers.clear();
    throwing.clear();
    lastText = "";
  }

  public static void hideSingleton(boolean hidden) { singletonHidden = hidden; }

  // The calls since the last take, one a line.
  public static String takeCalls() {
    String taken = String.join("\n", calls);
    calls.clear();
    return taken;
  }

  public static void answer(String method, String value) { answers.put(method, value); }

  // The answer spelled as hexadecimal code points ("3042 1F600"), so that it does not depend on how
  // the bridge converts strings.
  public static void answerCodePoints(String method, String codePoints) {
    answers.put(method, fromCodePoints(codePoints));
  }

  // The last string argument received, as hexadecimal code points.
  public static String codePointsOfLastText() {
    StringJoiner joined = new StringJoiner(" ");
    lastText.codePoints().forEach(c -> joined.add(Integer.toHexString(c).toUpperCase()));
    return joined.toString();
  }

  public static void throwFrom(String method) { throwing.add(method); }

  // Loads a native library into this JVM as the app does at its start; the library's JNI_OnLoad runs now.
  public static void loadLibrary(String path) { System.load(path); }

  public static void fire(String event) {
    switch (event) {
      case "onAdsInterstitialReady": onAdsInterstitialReady(); break;
      case "onAdsInterstitialStarted": onAdsInterstitialStarted(); break;
      case "onAdsInterstitialReward": onAdsInterstitialReward(); break;
      case "onAdsInterstitialClosed": onAdsInterstitialClosed(); break;
      case "onAdsInterstitialFailed": onAdsInterstitialFailed(); break;
      case "onAdsVideoReady": onAdsVideoReady(); break;
      case "onAdsVideoStarted": onAdsVideoStarted(); break;
      case "onAdsVideoReward": onAdsVideoReward(); break;
      case "onAdsVideoClosed": onAdsVideoClosed(); break;
      case "onAdsVideoFailed": onAdsVideoFailed(); break;
      default: throw new IllegalArgumentException("no native event " + event);
    }
  }

  public static void fireCommon(String keyCodePoints, String valueCodePoints) {
    onCommonCallback(fromCodePoints(keyCodePoints), fromCodePoints(valueCodePoints));
  }

  private static String fromCodePoints(String codePoints) {
    StringBuilder text = new StringBuilder();
    for (String hex : codePoints.trim().split("\\s+")) {
      if (!hex.isEmpty()) text.appendCodePoint(Integer.parseInt(hex, 16));
    }
    return text.toString();
  }
}
