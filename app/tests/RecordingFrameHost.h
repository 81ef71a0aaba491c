/*
 * Answers a frame step's questions from plain public fields and logs what the step asks for, so a
 * test sets the fields, runs the step and reads the results back. Requests that carry no value
 * raise a counter under their own name; those that carry one store it, a later value replacing the
 * earlier. Control texts, bitmaps and repaints also join one list, which keeps their order across
 * the three kinds.
 */
#pragma once
// A main dialog for the frame-step tests: records what the step asks of it.
#include "app/FrameStepHost.h"

#include <map>
#include <string>
#include <vector>

class RecordingFrameHost : public FrameStepHost
{
public:
    bool IsShutDown() override { return shutDown; }
    bool IsPaused() override { return paused; }
    bool IsKeyboardInUse() override { return keyboardInUse; }
    bool IsJoystickInUse() override { return joystickInUse; }
    bool IsThrottleOverride() override { return throttleOverride; }

    void ReadKeyboardControls() override { Count("ReadKeyboardControls"); }
    void ReadKeyboardMcdu() override { Count("ReadKeyboardMcdu"); }
    void ReadJoystick() override { Count("ReadJoystick"); }
    void RunAutoSequence() override { Count("RunAutoSequence"); }
    void ApplyGroundPower() override { Count("ApplyGroundPower"); }
    void UpdateCockpit() override { Count("UpdateCockpit"); }
    int GetMouseState() override { return mouseState; }
    void SetMouseState(int state) override { mouseState = state; }
    void StepRunStateManager() override { Count("StepRunStateManager"); }
    void ShowStatusTexts() override { Count("ShowStatusTexts"); }
    void ClearRepositionFlag() override { Count("ClearRepositionFlag"); }

    // Not counted by name, so Calls("SetControlText") stays 0; look in texts or events instead. Id
    // 7 is logged as "text 7", without its content.
    void SetControlText(int id, const char* text) override
    {
        texts[id] = text;
        events.push_back("text " + std::to_string(id));
    }
    void ShowBitmap(int id, int resource) override
    {
        bitmaps[id] = resource;
        events.push_back("bitmap " + std::to_string(id) + " " + std::to_string(resource));
    }
    void SetThrottleSlider(int position) override
    {
        slider = position;
        Count("SetThrottleSlider");
    }
    void UpdateControls() override { Count("UpdateControls"); }
    void Repaint() override
    {
        Count("Repaint");
        events.push_back("repaint");
    }

    // Uses find rather than operator[], so asking about a request that never came gives 0 and adds
    // no entry to calls.
    int Calls(const std::string& name) const
    {
        auto it = calls.find(name);
        return it == calls.end() ? 0 : it->second;
    }

    bool shutDown = false;
    bool paused = false;
    bool keyboardInUse = false;
    bool joystickInUse = false;
    bool throttleOverride = false;
    int mouseState = 0;
    // Stays -1 until the step first sets the slider.
    int slider = -1;
    std::map<std::string, int> calls;
    std::map<int, std::string> texts;
    std::map<int, int> bitmaps;
    std::vector<std::string> events;

private:
    void Count(const std::string& name) { ++calls[name]; }
};
