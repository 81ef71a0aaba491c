#pragma once
// The generator box of the electrical and APU pages: its title and three rows
// of load in percent, volts and hertz, or "OFF".
#include "displays/items/SystemBox.h"

struct GeneratorValues
{
    struct Row
    {
        double value = 0.0;
        int colour = 0;
    } rows[3]; // load %, volts, hertz
    int frameColour = 0;
    int titleColour = 0;
};

class Generator : public SystemBox
{
public:
    Generator();
    ~Generator() = default;

    // Three rows at 25 % and 65 % of the width, cyan units "%", "V", "Hz";
    // the item's font (213 once placed) or the one given.
    void Initialise(const char* title);
    void InitialiseWithFont(const char* title, int fontSize);
    void Draw(const GeneratorValues& values);
    // White title, amber "OFF" and frame.
    void DrawOff();
    // White "OFF" and frame, the title in amber, and the generator's number
    // ("1" for index 0, "2" for 1, none otherwise) beside it, white when it
    // is valid, else amber.
    void DrawOffNumbered(bool numberValid, int index);
};
