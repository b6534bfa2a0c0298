// A controller plugged in mid-run and pulled out again: SDL's virtual
// joystick stands in for the device (SDL maps it as a standard pad: A is
// button 0, B button 1, the left stick axes 0 and 1).

#include "platform/app/Controllers.h"
#include "platform/input/Input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <string>


namespace {

using namespace zk;

int AttachPad()
{
    return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, SDL_CONTROLLER_BUTTON_MAX, 0);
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
        EXPECT_TRUE(Input::GetKeyDown(Key::Return)) << "A presses as Return does";
        SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
        SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
        Pump(pads);
        EXPECT_TRUE(Input::GetKey(Key::Escape)) << "B goes back";
        EXPECT_FALSE(Input::GetKey(Key::Return));
        SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_B, SDL_RELEASED);
        Pump(pads);
        EXPECT_FALSE(Input::GetKey(Key::Escape));

        // The D-pad is the arrows: focus on the screens, steering in a level.
        const std::pair<SDL_GameControllerButton, Key> pad[] = {{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
                                                                {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
                                                                {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
                                                                {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}};
        for (auto [button, key] : pad) {
            SDL_JoystickSetVirtualButton(js, button, SDL_PRESSED);
            Pump(pads);
            EXPECT_TRUE(Input::GetKeyDown(key)) << int(button);
            SDL_JoystickSetVirtualButton(js, button, SDL_RELEASED);
            Pump(pads);
            EXPECT_FALSE(Input::GetKey(key)) << int(button);
            Input::EndTick();
        }
        SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_PRESSED);
        Pump(pads);
        EXPECT_GT(Input::Direction().x, 0.9f) << "the D-pad steers as the arrows do";
        SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_RELEASED);
        Pump(pads);

        SDL_JoystickDetachVirtual(index); // pulled out
        Pump(pads);
        EXPECT_EQ(pads.Count(), 0u);
        EXPECT_FALSE(Input::ControllerConnected());
        EXPECT_EQ(pads.LeftStick(), Vec2(0.0f));
    }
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
