/*
 * Checks the cipher that turns values into Base64 text for the store, and two smaller scramblers
 * kept in the same singleton. The cipher's tests cover the stored size, the handling of keys,
 * round trips, and the rule that text it cannot read decrypts to an empty string. Fixed expected
 * texts pin the stored forms, because values already saved must stay readable. Random cases use
 * fixed seeds, so a failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/base/Base64.h"
#include "services/DataEncryptor.h"

namespace {
// Without NUL the bytes start at 1. Values are drawn that way, while keys may contain zero bytes.
std::string randomBytes(std::mt19937& random, size_t length, bool allowNul) {
  std::uniform_int_distribution<int> byte(allowNul ? 0 : 1, 255);
  std::string bytes;
  for (size_t i = 0; i < length; ++i) bytes += char(byte(random));
  return bytes;
}

// Bad Base64 is recorded as a failure but does not stop the test; the size returned is then that
// of whatever was decoded.
size_t decodedSize(const std::string& stored) {
  std::string bytes;
  EXPECT_TRUE(engine::base64Decode(stored, bytes)) << stored;
  return bytes.size();
}
}  // namespace

// An empty text has no data words, only its length word of zero, and that is stored as it is. This
// is why the key makes no difference.
TEST(DataEncryptor, EmptyTextIsStoredAsFourZeroBytesWithAnyKey) {
  DataEncryptor* cipher = DataEncryptor::getInstance();
  for (const std::string key : {"", "k", "p3Vx!9sR@m6K", "a key longer than sixteen bytes"}) {
    EXPECT_EQ(cipher->encrypt("", key), "AAAAAA==") << key;
    EXPECT_EQ(cipher->decrypt("AAAAAA==", key), "") << key;
  }
}

TEST(DataEncryptor, StoredSizeIsTheValueRoundedUpToWordsPlusTheLengthWord) {
  DataEncryptor* cipher = DataEncryptor::getInstance();
  for (size_t length = 1; length <= 8; ++length) {
    std::string stored = cipher->encrypt(std::string(length, '7'), "p3Vx!9sR@m6K");
    // Words are four bytes: 1 to 4 bytes fill one word, 5 to 8 fill two, and the length word adds
    // four more. Base64 turns 8 bytes into 12 characters and 12 bytes into 16.
    size_t bytes = length <= 4 ? 8 : 12;
    EXPECT_EQ(decodedSize(stored), bytes) << "length " << length;
    EXPECT_EQ(stored.size(), length <= 4 ? 12u : 16u) << "length " << length;
  }
}

// A published answer of the same scheme (zero-padded 16-byte key, length as the last word, little-endian),
// so values stored by other implementations of it read back here.
TEST(DataEncryptor, MatchesAPublishedStoredForm) {
  // The text is 39 bytes of UTF-8, padded to 40; with the length word that is 44 bytes, or 60
  // Base64 characters.
  const std::string text = "Hello World! 你好，中国🇨🇳！";
  const std::string stored = "D4t0rVXUDl3bnWdERhqJmFIanfn/6zAxAY9jD6n9MSMQNoD8TOS4rHHcGuE=";
  EXPECT_EQ(DataEncryptor::getInstance()->encrypt(text, "1234567890"), stored);
  EXPECT_EQ(DataEncryptor::getInstance()->decrypt(stored, "1234567890"), text);
}

TEST(DataEncryptor, EveryValueWithoutNulRoundTripsAndAnotherKeyReadsNothing) {
  DataEncryptor* cipher = DataEncryptor::getInstance();
  std::mt19937 random(20240611);
  for (int i = 0; i < 2000; ++i) {
    std::string value = randomBytes(random, random() % 70, false);
    std::string key = randomBytes(random, random() % 24, true);
    std::string otherKey = key + "x";
    std::string stored = cipher->encrypt(value, key);
    ASSERT_EQ(cipher->decrypt(stored, key), value) << "case " << i;
    // An empty value reads back empty under any key, so it proves nothing here. Once the other key
    // is longer than 16 bytes, its added x is cut off and both keys are the same.
    if (!value.empty() && otherKey.size() <= 16) {
      EXPECT_EQ(cipher->decrypt(stored, otherKey), "") << "case " << i;
    }
  }
}

TEST(DataEncryptor, KeyIsZeroPaddedOrCutToSixteenBytes) {
  DataEncryptor* cipher = DataEncryptor::getInstance();
  const std::string value = "1234";
  // Three letters and 13 zero bytes make the full 16, so padding by hand must change nothing.
  EXPECT_EQ(cipher->encrypt(value, "abc"), cipher->encrypt(value, std::string("abc") + std::string(13, '\0')));
  EXPECT_EQ(cipher->encrypt(value, "0123456789abcdef"), cipher->encrypt(value, "0123456789abcdefEXTRA"));
  EXPECT_NE(cipher->encrypt(value, "abc"), cipher->encrypt(value, "abd"));
}

TEST(DataEncryptor, UnreadableStoredTextDecryptsToEmpty) {
  DataEncryptor* cipher = DataEncryptor::getInstance();
  const std::string key = "p3Vx!9sR@m6K";
  const std::string good = cipher->encrypt("20", key);
  std::string flipped = good;
  // Swapping one letter for another keeps the text valid Base64 of the same length, so only the
  // deciphered content can give the damage away.
  flipped[3] = flipped[3] == 'A' ? 'B' : 'A';
  // The shortened text holds six bytes, which is no whole number of words. The lengthened one has
  // its padding sign in the middle, since eight bytes encode with one at the end.
  for (const std::string& stored : {std::string(""), std::string("20"), std::string("not base64!"), std::string("AAAA"),
                                    good.substr(0, 8), flipped, good + "AAAA"}) {
    EXPECT_EQ(cipher->decrypt(stored, key), "") << stored;
  }
}

// What the store holds besides enciphered values (the device settings' plain numbers and switches, the empty
// text's stored form) is never taken for one.
TEST(DataEncryptor, OnlyBlocksOfTwoWordsOrMoreAreEnciphered) {
  DataEncryptor* cipher = DataEncryptor::getInstance();
  const struct {
    std::string stored;
    bool enciphered;
  } cases[] = {
      {cipher->encrypt("1", "p3Vx!9sR@m6K"), true},
      {cipher->encrypt("a longer value of many words", "another key"), true},
      {"AAAAAA==", false},     // the empty text: one word
      {"12345678", false},     // an id of eight digits: six bytes
      {"-2147483648", false},  // not Base64
      {"0.5", false},
      {"1", false},
      {"", false},
  };
  // No key is passed: the answer rests on the form of the text alone, not on whether it can be
  // deciphered.
  for (const auto& c : cases) EXPECT_EQ(cipher->isEnciphered(c.stored), c.enciphered) << c.stored;
}

TEST(DataEncryptor, DestroyingTheInstanceLetsGetInstanceMakeANewOne) {
  // Deleting the instance leaves every pointer taken earlier dangling, so a caller has to fetch it
  // again, as each test here does.
  delete DataEncryptor::getInstance();
  DataEncryptor* fresh = DataEncryptor::getInstance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->decrypt(fresh->encrypt("5", "k"), "k"), "5");
}

TEST(DataEncryptor, DecimalScramblerKnownForms) {
  struct Case {
    const char* plain;
    int letterShift;
    int digitShift;
    const char* scrambled;
  };
  // In the first case 12 becomes L, the twelfth letter, and the remaining 345 becomes 207. Two
  // digits with nothing after them are refused like an empty text, and refusal is an empty result.
  const Case cases[] = {
      {"12345", 0, 0, "L207"}, {"12345", 99, -3, "L207"},  // shifts out of range count as zero
      {"27345", 0, 0, ""},                                 // the first two digits must fit the leading letter
      {"26345", 0, 0, ""},                                 // 26 would read back as 00
      {"12", 0, 0, ""},        {"", 0, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataEncryptor::getInstance()->toHashDigit(c.plain, c.letterShift, c.digitShift), c.scrambled)
        << c.plain << " " << c.letterShift << " " << c.digitShift;
  }
  EXPECT_EQ(DataEncryptor::getInstance()->fromHashDigit("L207", 0, 0), "12345");
  EXPECT_EQ(DataEncryptor::getInstance()->fromHashDigit("L", 0, 0), "");
}

TEST(DataEncryptor, DecimalScramblerRoundTripsForEveryShift) {
  DataEncryptor* cipher = DataEncryptor::getInstance();
  std::mt19937 random(7);
  for (int letterShift = 0; letterShift <= 25; ++letterShift) {
    for (int digitShift = 0; digitShift <= 9; ++digitShift) {
      // Up to 9 digits: the scrambled part then always fits 32 bits and the running shift stays below 20.
      std::string plain = std::to_string(random() % 26);
      // The leading pair runs from 00 to 25, so 26 never occurs; a single digit gets a zero in
      // front, 7 becoming 07. One to seven more digits follow, which makes three to nine in all.
      if (plain.size() < 2) plain = "0" + plain;
      for (size_t extra = 1 + random() % 7; extra > 0; --extra) plain += char('0' + random() % 10);
      std::string scrambled = cipher->toHashDigit(plain, letterShift, digitShift);
      ASSERT_FALSE(scrambled.empty()) << plain;
      EXPECT_EQ(cipher->fromHashDigit(scrambled, letterShift, digitShift), plain)
          << plain << " as " << scrambled << " with " << letterShift << ", " << digitShift;
    }
  }
}

TEST(DataEncryptor, HexHashFormRoundTripsWithItsSalt) {
  DataEncryptor* cipher = DataEncryptor::getInstance();
  // Leading zeros and an odd number of digits must survive, so the form has to keep the length and
  // not just the number's value.
  for (const std::string hex : {"0", "00ff", "deadbeef", "0123456789abcdef0123"}) {
    std::string hashed = cipher->toHash(hex, "salt of the earth");
    EXPECT_GE(hashed.size(), 8u);
    EXPECT_EQ(cipher->fromHash(hashed, "salt of the earth"), hex);
  }
  // A round trip would still pass if both directions changed alike; this fixed text would not.
  EXPECT_EQ(cipher->toHash("abc", ""), "B4WZVL48");
}
