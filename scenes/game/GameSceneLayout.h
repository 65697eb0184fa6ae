#pragma once

// The game screen's adjustments to the screen's shape: short screens (below 16:9) pull the lower half up,
// tall ones push the buttons down, tablets pull them up a little.
struct GameSceneLayout {
  static constexpr float kShortA = 40;
  static constexpr float kShortB = 140;
  static constexpr float kShortC = 170;
  static constexpr float kShortD = 100;
  static constexpr float kShortI0 = 60;
  static constexpr float kShortI1 = 50;
  static constexpr float kTallT = 80;
  static constexpr float kTabletK = -24;

  static GameSceneLayout forScreen(bool tall, bool tablet) {
    GameSceneLayout layout;
    if (!tall) {
      layout.A = kShortA;
      layout.B = kShortB;
      layout.C = kShortC;
      layout.D = kShortD;
      layout.I0 = kShortI0;
      layout.I1 = kShortI1;
    } else {
      layout.T = kTallT;
    }
    if (tablet) layout.K = kTabletK;
    return layout;
  }

  float A = 0, B = 0, C = 0, D = 0, I0 = 0, I1 = 0, T = 0, K = 0;
};

// The game screen's drawing order, back to front, shared by the screen and its death screen; texts are at
// kGameTextZ (NamedNodes.h).
struct GameSceneZ {
  static constexpr int kBackground = 0;
  static constexpr int kPaper = 1;
  static constexpr int kFoodPicture = 2;
  static constexpr int kHeader = 2;
  static constexpr int kButton = 5;
  static constexpr int kVideoSign = 6;
  static constexpr int kCharacter = 10;
  static constexpr int kDialog = 50;
};
