// Image files become sprites by header alone; their pixels are decoded when
// first needed, once per path.
#include "platform/core/Log.h"
#include "platform/ui/Sprite.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

class SpriteTest : public ::testing::Test {
protected:
    // Sprites are shared by path across loads, so the cache is emptied on both sides of a test;
    // otherwise a sprite held from an earlier test could answer for a new file at the same path.
    void SetUp() override { zk::Sprite::ClearCache(); }
    void TearDown() override { zk::Sprite::ClearCache(); }

    // Every pixel gets the same red, zero green and blue, and full alpha, so byte 0 of the decoded
    // pixels is the red passed in and byte 3 is 255. A failed write is recorded, but the path is
    // still returned.
    std::string WritePng(const std::string& name, int w, int h, uint8_t red)
    {
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
        for (size_t i = 0; i < rgba.size(); i += 4)
            rgba[i] = red, rgba[i + 3] = 255;
        const std::string path = (dir / name).string();
        EXPECT_NE(stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4), 0);
        return path;
    }

    zktest::ScratchDir dir;
};

TEST_F(SpriteTest, SizeComesFromTheHeaderAndPixelsOnFirstUse)
{
    const std::string path = WritePng("flag.png", 16, 11, 200);
    auto sprite = zk::Sprite::Load(path);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->PixelSize(), zk::Vec2(16, 11));
    EXPECT_EQ(zk::Sprite::Load(path), sprite) << "shared by path";
    const zk::CpuTexture& texture = sprite->Texture();
    ASSERT_EQ(texture.Width(), 16);
    ASSERT_EQ(texture.Height(), 11);
    EXPECT_EQ(texture.Pixels()[0], 200);
    EXPECT_EQ(texture.Pixels()[3], 255);
    EXPECT_EQ(&sprite->Texture(), &texture) << "decoded once";
}

TEST_F(SpriteTest, UnreadableFilesAreRefusedAndBrokenPixelsShowTransparent)
{
    zk::LogCapture log;
    EXPECT_EQ(zk::Sprite::Load((dir / "missing.png").string()), nullptr);
    std::ofstream((dir / "text.png").string()) << "not a picture";
    EXPECT_EQ(zk::Sprite::Load((dir / "text.png").string()), nullptr);
    // One line for the absent file and one for the file that is no image: a refusal is reported
    // once, not silently.
    EXPECT_EQ(log.Lines().size(), 2u);

    // A good header over damaged pixel data: listed, then drawn as nothing.
    const std::string path = WritePng("cut.png", 8, 8, 255);
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // A PNG starts with an 8-byte signature and a 25-byte header chunk, 33 bytes together. Keeping
    // 40 leaves the size readable but cuts the next chunk off inside its own 8-byte length and
    // type, before any pixel data.
    bytes.resize(40);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Drops the two refusal lines, so the check below can only match what is logged from here on.
    log.Clear();
    auto sprite = zk::Sprite::Load(path);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->PixelSize(), zk::Vec2(8, 8));
    const zk::CpuTexture& texture = sprite->Texture();
    EXPECT_TRUE(log.Contains("cannot decode"));
    ASSERT_EQ(texture.Width(), 8);
    // Starting at 3 in steps of 4 visits the alpha bytes alone.
    for (size_t i = 3; i < texture.Pixels().size(); i += 4)
        ASSERT_EQ(texture.Pixels()[i], 0);
}

} // namespace
