#pragma once
// Reads every label the player sees in the active scene, at the size of the
// window in Screen, as drawn: the label's rectangle, its font size (after any
// shrinking) and the real font's layout. A keyed label must fit its rectangle
// and, when it shrinks to fit, stay readable; a label showing words without a
// key is a text that did not come from the text table, unless it shows data
// (a player's name, a typed text).

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <set>
#include <string>
#include <vector>

namespace zktest {

// Window pixels at 1280x720 below which a caption is no longer read comfortably
// (the quest rows' small buttons are drawn at this size).
inline constexpr float MinReadablePixels = 12.0f;

struct TextSurvey {
    std::set<std::string> Keys;           // keys seen on a label
    std::vector<std::string> Problems;    // "path: what is wrong"
    int Labels = 0;                       // labels read
};

inline std::string PathOf(const zk::GameObject& go)
{
    std::string path = go.Name();
    for (const zk::Transform* t = go.transform().Parent(); t; t = t->Parent())
        path = t->gameObject().Name() + "/" + path;
    return path;
}

// A word: two Latin letters in a row, or any Chinese character.
inline bool HasWords(const std::string& text)
{
    int run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0xE4 || (c >= 0xE5 && c <= 0xE9))
            return true; // U+4000..U+9FFF
        run = ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? run + 1 : 0;
        if (run >= 2)
            return true;
    }
    return false;
}

// Labels that show data rather than a text of the game.
inline bool IsDataLabel(const zk::GameObject& go)
{
    static const std::set<std::string> names = {"TxtUserName", "TxtRivalName"};
    const std::string& name = go.Name();
    if (names.count(name))
        return true;
    const zk::Transform* parent = go.transform().Parent();
    // What the player typed into a text field.
    if (parent && parent->gameObject().GetComponent<zk::InputField>())
        if (const auto* field = parent->gameObject().GetComponent<zk::InputField>(); field->TextComponent.Get() ==
                                                                                       go.GetComponent<zk::Label>())
            return true;
    // A participant's name on a rank row or a name plate.
    return name == "TxtName" && parent && (parent->gameObject().Name().rfind("Slot_", 0) == 0 ||
                                           parent->gameObject().Name() == "MyRank" ||
                                           parent->gameObject().Name() == "NamePlate");
}

inline float PixelScaleOf(const zk::GameObject& go)
{
    for (const zk::Transform* t = &go.transform(); t; t = t->Parent())
        if (const auto* canvas = t->gameObject().GetComponent<zk::Canvas>())
            return canvas->ScaleFactor(zk::Screen::Size());
    return 1.0f;
}

inline void SurveyScene(zk::Scene& scene, TextSurvey& out)
{
    scene.Service<zk::UiSystem>().Layout();
    std::vector<zk::Label*> labels;
    for (zk::GameObject* root : scene.Roots())
        root->GetComponentsInChildren<zk::Label>(labels);
    for (zk::Label* label : labels) {
        const zk::GameObject& go = label->gameObject();
        const std::string text = label->PlainText();
        if (text.empty() || !label->Enabled())
            continue;
        ++out.Labels;
        const std::string path = PathOf(go);
        if (label->TextKey().empty()) {
            if (HasWords(text) && !IsDataLabel(go))
                out.Problems.push_back(path + ": \"" + text + "\" is not from the text table");
            continue;
        }
        out.Keys.insert(label->TextKey());
        const auto* rect = go.GetComponent<zk::RectTransform>();
        if (!rect)
            continue;
        const zk::Vec2 box = rect->Size();
        if (box.x <= 0.0f || box.y <= 0.0f)
            continue; // placed by a follower in the world (a name plate), laid out when drawn
        const float scale = PixelScaleOf(go);
        label->EnsureLayout(box, scale);
        const zk::Vec2 size = label->TextSize();
        const std::string what = path + " (" + label->TextKey() + ") \"" + text + "\"";
        // Glyph boxes are rounded to whole pixels: allow one.
        const float slack = 1.0f / scale;
        if ((!label->WordWrap() && size.x > box.x + slack) || size.y > box.y + slack)
            out.Problems.push_back(what + ": " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                                   " does not fit " + std::to_string(box.x) + "x" + std::to_string(box.y));
        if (label->DrawnFontSize() * scale < MinReadablePixels)
            out.Problems.push_back(what + ": drawn at " + std::to_string(label->DrawnFontSize() * scale) +
                                   " px, below " + std::to_string(MinReadablePixels));
    }
}

} // namespace zktest
