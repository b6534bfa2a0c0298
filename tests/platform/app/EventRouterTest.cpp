/*
 * Feeds hand-made SDL events to the router and checks where each one ends up. Keys go to the
 * global input state, some function keys and window events come back as requests to the front end,
 * and pointers, text and backspace go to the UI. A recording backend turns each UI call into a
 * line of text, so a whole sequence can be compared at once. The backend and the input state are
 * global, so the fixture sets them up and clears them around each test.
 */
#include "platform/app/EventRouter.h"
#include "platform/app/UiBridge.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace zk;

// Records what reaches the UI.
class RecordingUi : public UiBackend {
public:
    // Lines are kept in order of arrival, so comparing the whole list also catches calls that are
    // extra, missing or out of order.
    std::vector<std::string> Calls;
    void BuildDrawList(UiDrawList&, Vec2) override { Calls.push_back("draw"); }
    void PointerDown(int id, Vec2 p) override { Add("down", id, p); }
    void PointerMove(int id, Vec2 p) override { Add("move", id, p); }
    void PointerUp(int id, Vec2 p) override { Add("up", id, p); }
    void TextInput(std::string_view t) override { Calls.push_back("text " + std::string(t)); }
    void KeyBackspace() override { Calls.push_back("backspace"); }

private:
    // A line reads as kind, pointer id and position, for example "down 0 20,40". Positions are cut
    // to whole pixels so that they compare as plain text.
    void Add(const char* what, int id, Vec2 p)
    {
        Calls.push_back(std::string(what) + " " + std::to_string(id) + " " + std::to_string(int(p.x)) + "," +
                        std::to_string(int(p.y)));
    }
};

// Zero-initialising the event gives the fields that are not set here a known value.
SDL_Event KeyEvent(bool down, SDL_Scancode code, bool repeat = false)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, and motion and button events lay out their fields differently, so the
    // member filled in must match the type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

// SDL reports finger positions as fractions of the window from 0 to 1, unlike the mouse, which
// uses window coordinates.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class EventRouterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Input::Reset();
        // The bridge is handed a pointer to a member of this fixture, so TearDown must detach it
        // before the fixture is destroyed.
        UiBridge::SetBackend(&ui);
    }
    void TearDown() override
    {
        UiBridge::SetBackend(nullptr);
        Input::Reset();
    }
    // Each event gets a fresh set of requests, so a flag seen by a test was raised by that event
    // alone. The 1000 by 500 area is what finger fractions are scaled to.
    FrontEndRequests Send(const SDL_Event& e, float scale = 1.0f)
    {
        FrontEndRequests r;
        router.Handle(e, scale, {1000, 500}, r);
        return r;
    }
    RecordingUi ui;
    EventRouter router;
};

TEST_F(EventRouterTest, KeysReachInputAndFunctionKeysAskTheFrontEnd)
{
    Send(KeyEvent(true, SDL_SCANCODE_W));
    Send(KeyEvent(true, SDL_SCANCODE_RIGHT));
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_GT(Input::Direction().x, 0.0f);
    Send(KeyEvent(false, SDL_SCANCODE_W));
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_TRUE(Send(KeyEvent(true, SDL_SCANCODE_F11)).ToggleFullscreen);
    EXPECT_TRUE(Send(KeyEvent(true, SDL_SCANCODE_F12)).Screenshot);
    EXPECT_TRUE(Send(KeyEvent(true, SDL_SCANCODE_F3)).ToggleStats);
    EXPECT_FALSE(Send(KeyEvent(true, SDL_SCANCODE_F3, true)).ToggleStats) << "holding F3 toggles once";
    // F3 is both a request to the front end and a key that the game can read.
    EXPECT_TRUE(Input::GetKeyDown(Key::F3));
    Send(KeyEvent(true, SDL_SCANCODE_Z)); // not a game key
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(Send(quit).Quit);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(Send(focus).FocusLost);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    EXPECT_TRUE(Send(focus).FocusGained);
}

TEST_F(EventRouterTest, PointersReachTheUiInDrawablePixels)
{
    // With a scale of 2 the window position 10,20 becomes 20,40 in drawable pixels.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), 2.0f);
    Send(Mouse(SDL_MOUSEMOTION, 15, 20), 2.0f);
    Send(Mouse(SDL_MOUSEBUTTONUP, 15, 25), 2.0f);
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)); // a touch's echo
    // Half of 1000 by 500 is 500,250. The mouse holds id 0, so finger 77 becomes pointer 1 and
    // finger 12 pointer 2; SDL's own finger ids do not reach the UI.
    Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    Send(Finger(SDL_FINGERDOWN, 12, 0.1f, 0.2f));
    Send(Finger(SDL_FINGERMOTION, 77, 0.6f, 0.5f));
    Send(Finger(SDL_FINGERUP, 77, 0.6f, 0.5f));
    Send(Finger(SDL_FINGERDOWN, 99, 0.0f, 0.0f)); // takes the freed slot
    // There is no line for the touch echo at 1,1, because the finger events already report that
    // touch. Finger 99 comes out as pointer 1, which finger 77 gave up.
    EXPECT_EQ(ui.Calls, (std::vector<std::string>{"down 0 20,40", "move 0 30,40", "up 0 30,50", "down 1 500,250",
                                                  "down 2 100,100", "move 1 600,250", "up 1 600,250",
                                                  "down 1 0,0"}));
}

TEST_F(EventRouterTest, TextAndEditingKeysReachTheUi)
{
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    // Each character takes three UTF-8 bytes, and the text must reach the UI unsplit, in one call.
    std::strcpy(t.text.text, "\xe6\x81\x90\xe9\xbe\x99"); // two Chinese characters
    Send(t);
    Send(KeyEvent(true, SDL_SCANCODE_BACKSPACE));
    Send(KeyEvent(true, SDL_SCANCODE_BACKSPACE, true)); // held down: keeps deleting
    // Return is read from the input state by the screens' focus in the next tick, not sent here.
    Send(KeyEvent(true, SDL_SCANCODE_RETURN));
    Send(KeyEvent(true, SDL_SCANCODE_KP_ENTER, true));
    EXPECT_EQ(ui.Calls, (std::vector<std::string>{"text \xe6\x81\x90\xe9\xbe\x99", "backspace", "backspace"}));
    EXPECT_TRUE(Input::GetKeyDown(Key::Return));
    UiBridge::SetBackend(nullptr);
    Send(t); // no UI: dropped, no crash
    UiDrawList list;
    // The list starts with a leftover command, so finding it empty afterwards proves that it was
    // cleared.
    list.Commands.push_back({});
    UiBridge::BuildDrawList(list, {10, 10});
    EXPECT_TRUE(list.Commands.empty()) << "without a UI the list is cleared";
}

} // namespace
