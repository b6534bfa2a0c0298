#include "UiTestSupport.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zk {
namespace {

using test::MakeCanvas;
using test::MakeRect;

// Writes the frame to a PNG when ZARVOK_UI_DUMP names a folder (to look at by eye).
void Dump(const test::RasterImage& img, const char* name)
{
    if (const char* dir = std::getenv("ZARVOK_UI_DUMP"))
        img.WritePng(std::string(dir) + "/" + name + ".png");
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!FontLibrary::Default())
            GTEST_SKIP() << "no CJK system font (fonts-wqy-microhei)";
    }
    Engine engine;
};

TEST_F(TextTest, ChineseAndLatinShareOneBaseline)
{
    test::MemoryTextureStore store;
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect(canvas, "Label", {0, 0}, {0, 0}, {800, 100}, {10, 10});
    Label& label = go.AddComponent<Label>();
    label.SetFontSize(48);
    label.SetText("Ag确定中文 Hello");
    UiDrawList list;
    SceneManager::Active().Service<UiSystem>().BuildDrawList(list, {960, 540});
    auto img = test::Rasterise(list, store, 960, 540);
    Dump(img, "cjk_line");
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_GT(img.CountLit(0, 0, 960, 540), 200);
}

} // namespace
} // namespace zk
