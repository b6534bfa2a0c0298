// A controller plugged in mid-run and pulled out again: SDL's virtual
// joystick stands in for the device (SDL maps it as a standard pad: A is
// button 0, B button 1, the left stick axes 0 and 1).

#include "platform/app/Controllers.h"
#include "platform/app/UiBridge.h"
#include "platform/input/Input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>


namespace {

using namespace zk;

// Counts the Return presses the UI is sent (a controller's A).
class ReturnCounter : public UiBackend {
public:
    int Returns = 0;
    void BuildDrawList(UiDrawList&, Vec2) override {}
    void PointerDown(int, Vec2) override {}
    void PointerMove(int, Vec2) override {}
    void PointerUp(int, Vec2) override {}
    void TextInput(std::string_view) override {}
    void KeyBackspace() override {}
    void KeyReturn() override { ++Returns; }
};

int AttachPad()
{
    return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 8, 0);
}

void Pump(Controllers& pads)
{
    SDL_JoystickUpdate();
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        pads.Handle(e);
}

TEST(Controllers, HotPluggedPadSteersAndWorksTheScreens)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    Input::Reset();
    ReturnCounter ui;
    UiBridge::SetBackend(&ui);
    {
        Controllers pads;
        Pump(pads);
        EXPECT_EQ(pads.Count(), 0u);

        const int index = AttachPad(); // plugged in mid-game
        ASSERT_GE(index, 0) << SDL_GetError();
        Pump(pads);
        ASSERT_EQ(pads.Count(), 1u);
        SDL_Joystick* js = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(js, nullptr);
        EXPECT_TRUE(Input::ControllerConnected());

        // Stick pushed right and pulled back: y is forward in the game.
        SDL_JoystickSetVirtualAxis(js, 0, 32767);
        SDL_JoystickSetVirtualAxis(js, 1, 32767);
        Pump(pads);
        Vec2 stick = pads.LeftStick();
        EXPECT_GT(stick.x, 0.6f);
        EXPECT_LT(stick.y, -0.6f);

        SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        Pump(pads);
        EXPECT_EQ(ui.Returns, 1) << "A presses the screen's default button";
        EXPECT_TRUE(Input::GetKeyDown(Key::Return));
        SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
        SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
        Pump(pads);
        EXPECT_TRUE(Input::GetKey(Key::Escape)) << "B goes back";
        EXPECT_FALSE(Input::GetKey(Key::Return));
        SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_B, SDL_RELEASED);
        Pump(pads);
        EXPECT_FALSE(Input::GetKey(Key::Escape));
        EXPECT_EQ(ui.Returns, 1);

        SDL_JoystickDetachVirtual(index); // pulled out
        Pump(pads);
        EXPECT_EQ(pads.Count(), 0u);
        EXPECT_FALSE(Input::ControllerConnected());
        EXPECT_EQ(pads.LeftStick(), Vec2(0.0f));
    }
    UiBridge::SetBackend(nullptr);
    Input::Reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// A player's own mappings (SDL_GAMECONTROLLERCONFIG) join SDL's database
// when the controller subsystem starts, as the window starts it.
TEST(Controllers, TheEnvironmentsMappingsAreUsed)
{
    const char* guid = "03000000aaaa0000bbbb000011010000";
    const std::string mapping = std::string(guid) + ",Own Pad,a:b5,b:b2,leftx:a0,lefty:a1,platform:Linux,";
    setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    unsetenv("SDL_GAMECONTROLLERCONFIG");
    char* found = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(std::string(found), mapping);
    SDL_free(found);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

} // namespace
