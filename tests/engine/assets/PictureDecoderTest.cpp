/*
 * Decodes PNG and JPEG bytes made from a small painted picture and compares pixels, then follows
 * the same pixels into an image, a texture and the texture cache. Input that cannot be decoded
 * must give null and a log line that names the source and the reason. The fixture supplies a place
 * for asset files and collects the log lines. The cache test depends on order: textures are cached
 * by size first, and a decoder set later fills in their pixels.
 */
#include "engine/assets/PictureDecoder.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Image.h"
#include "engine/assets/TextureCache.h"
#include "tests/engine/assets/TempAssets.h"
#include "tests/kit/ImageBytes.h"
#include "tests/kit/PictureFiles.h"

using engine::Color4B;

namespace {

using PictureDecoderTest = assets_test::TempAssets;

// Left half red, right half blue, the bottom row half transparent.
std::shared_ptr<engine::PictureData> halves(int width, int height) {
  return kit::paintPicture(width, height, [=](int x, int y) {
    std::uint8_t alpha = y == height - 1 ? 128 : 255;
    // At width 16 the red ends at x = 7 and the blue starts at x = 8, so tests sample either side
    // of that edge.
    return x < width / 2 ? Color4B(255, 0, 0, alpha) : Color4B(0, 0, 255, alpha);
  });
}

bool near(const Color4B& a, const Color4B& b, int tolerance) {
  // The 8-bit channels are promoted to int before the subtraction, so a negative difference does
  // not wrap.
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

// A JPEG's start with a frame header of that size and nothing after it.
std::string jpegHeaderOnly(unsigned width, unsigned height) {
  // The length is given explicitly because the bytes contain zeros. They are the start marker, a
  // 4-byte APP0 segment, then a baseline frame header of length 11 with 8 bits per sample.
  std::string bytes("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x0B\x08", 13);
  // JPEG stores the height before the width, each as two bytes with the high one first: 60000 is
  // 0xEA60, written as EA 60. Sizes above 65535 do not fit.
  bytes += static_cast<char>(height >> 8);
  bytes += static_cast<char>(height & 0xFF);
  bytes += static_cast<char>(width >> 8);
  bytes += static_cast<char>(width & 0xFF);
  return bytes + std::string("\x01\x01\x11\x00", 4);
}

}  // namespace

TEST_F(PictureDecoderTest, PngAndJpegBytesDecodeToTheirPixels) {
  std::shared_ptr<engine::PictureData> png = engine::decodePicture(kit::pngFileBytes(*halves(16, 8)), "halves.png");
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->getWidth(), 16);
  EXPECT_EQ(png->getHeight(), 8);
  EXPECT_TRUE(near(png->pixelAt(2, 2), Color4B(255, 0, 0, 255), 0));
  EXPECT_TRUE(near(png->pixelAt(13, 2), Color4B(0, 0, 255, 255), 0));
  // Row 7 is the bottom row, the only one with alpha 128. It shows that rows are not flipped and
  // that alpha comes back straight.
  EXPECT_TRUE(near(png->pixelAt(2, 7), Color4B(255, 0, 0, 128), 0));

  // JPEG is lossy and has no alpha: colours come back close and opaque.
  std::shared_ptr<engine::PictureData> jpeg = engine::decodePicture(kit::jpegFileBytes(*halves(32, 16)), "halves.jpg");
  ASSERT_NE(jpeg, nullptr);
  EXPECT_EQ(jpeg->getWidth(), 32);
  EXPECT_EQ(jpeg->getHeight(), 16);
  // Both samples lie well away from the colour edge at x = 16, where compression blurs red and
  // blue together.
  EXPECT_TRUE(near(jpeg->pixelAt(4, 4), Color4B(255, 0, 0, 255), 40));
  EXPECT_TRUE(near(jpeg->pixelAt(28, 4), Color4B(0, 0, 255, 255), 40));
  EXPECT_TRUE(logLines_.empty());
}

TEST_F(PictureDecoderTest, BytesThatAreNoPictureFailWithOneLineAndNothingDecoded) {
  std::string png = kit::pngFileBytes(*halves(16, 8));
  std::string jpeg = kit::jpegFileBytes(*halves(16, 8));
  struct Case {
    const char* what;
    std::string bytes;
    const char* logs;
  };
  // The damaged PNG keeps 41 bytes: 8 of signature, 25 of the IHDR chunk, and 8 for the next
  // chunk's length and type. Its size can thus still be read, and the failure comes from the pixel
  // data.
  const Case cases[] = {
      {"nothing", "", "not a PNG, JPEG or pvr.ccz"},
      {"text", "<html>404 not found</html>", "not a PNG, JPEG or pvr.ccz"},
      {"a GIF", "GIF89a\x01\x00\x01\x00", "not a PNG, JPEG or pvr.ccz"},
      {"a PNG signature alone", png.substr(0, 8), "header gives no size"},
      {"a PNG header without pixels", kit::pngBytes(16, 8), "do not decode"},
      {"a PNG cut in half", png.substr(0, png.size() / 2), "do not decode"},
      {"a PNG claiming to be huge", kit::pngBytes(100000, 100000), "larger than"},
      {"a PNG with its pixels damaged", png.substr(0, 41) + std::string(png.size() - 41, '\x55'), "do not decode"},
      {"a JPEG start alone", jpeg.substr(0, 3), "header gives no size"},
      {"a JPEG header without pixels", jpegHeaderOnly(16, 8), "do not decode"},
      {"a JPEG cut short", jpeg.substr(0, jpeg.size() / 3), "decode"},
      {"a JPEG claiming to be huge", jpegHeaderOnly(60000, 60000), "larger than"},
      {"a JPEG of zero width", jpegHeaderOnly(0, 8), "header gives no size"},
      {"a pvr.ccz of the wrong format", kit::pvrCczBytes(4, 4, kit::PvrVersion::kV3), "RGBA8888"},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so the count below covers one decode.
    logLines_.clear();
    EXPECT_EQ(engine::decodePicture(c.bytes, "download"), nullptr) << c.what;
    // Must be an ASSERT, because the messages below read logLines_[0].
    ASSERT_EQ(logLines_.size(), 1u) << c.what;
    EXPECT_TRUE(logged("download")) << c.what << ": " << logLines_[0];
    EXPECT_TRUE(logged(c.logs)) << c.what << ": " << logLines_[0];
  }
}

TEST_F(PictureDecoderTest, AnImageFromBytesMakesATextureSharingItsPixels) {
  std::string png = kit::pngFileBytes(*halves(16, 8));
  engine::RefPtr<engine::Image> image = engine::Image::create();
  ASSERT_TRUE(image->initWithImageData(reinterpret_cast<const unsigned char*>(png.data()), png.size()));
  EXPECT_EQ(image->getWidth(), 16);
  EXPECT_EQ(image->getHeight(), 8);
  engine::RefPtr<engine::Texture> texture = image->createTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->getContentSize(), engine::Size(16, 8));
  // Same address on both sides: the texture refers to the image's pixels and holds no copy.
  EXPECT_EQ(texture->getBackendHandle(), image->getPixels().get());

  const std::string notAPicture = "{\"error\": 500}";
  // Reuses the image that already holds a picture, to show that a failed decode clears it.
  EXPECT_FALSE(
      image->initWithImageData(reinterpret_cast<const unsigned char*>(notAPicture.data()), notAPicture.size()));
  EXPECT_FALSE(image->hasPixels()) << "a failed decode leaves the image empty, not with the old picture";
  EXPECT_FALSE(image->createTexture());
  // A null pointer is refused even when the length claims there is data.
  EXPECT_FALSE(image->initWithImageData(nullptr, 12));
}

TEST_F(PictureDecoderTest, TheTextureCacheDecodesPixelsOnlyWithADecoderSet) {
  writeAsset("artworks/Home-1.png", kit::pngFileBytes(*halves(16, 8)));
  writeAsset("artworks/replaced.png", kit::pngFileBytes(*halves(16, 8)));
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  engine::Texture* sheet = cache->addImage("artworks/Home-1.png");
  engine::Texture* replaced = cache->addImage("artworks/replaced.png");
  ASSERT_NE(sheet, nullptr);
  ASSERT_NE(replaced, nullptr);
  EXPECT_EQ(sheet->getBackendHandle(), nullptr) << "sizes only while no backend decodes";

  // A file changed since its header was read: its pixels no longer fit the texture.
  writeAsset("artworks/replaced.png", kit::pngFileBytes(*halves(32, 8)));
  // Setting the decoder is what triggers decoding of textures already cached. The sheet still
  // matches its file, but the other file is now 32 wide where its texture was recorded as 16.
  cache->setPixelDecoder([](const engine::Texture& texture) { return engine::decodeTextureFile(texture); });
  auto* pixels = static_cast<engine::PictureData*>(sheet->getBackendHandle());
  void* replacedPixels = replaced->getBackendHandle();
  // Removed before the assertions, since the cache is shared and a failing ASSERT would otherwise
  // leave the decoder set for later tests.
  cache->setPixelDecoder(nullptr);

  ASSERT_NE(pixels, nullptr) << "a texture already cached is decoded when a decoder comes";
  EXPECT_TRUE(near(pixels->pixelAt(12, 0), Color4B(0, 0, 255, 255), 0));
  EXPECT_EQ(replacedPixels, nullptr);
  EXPECT_TRUE(logged("its header said 16 x 8"));
}
