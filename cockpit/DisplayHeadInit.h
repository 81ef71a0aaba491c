#pragma once
// What the display manager hands a display unit at its initialisation.
class BaseDisplay;
struct GenericSimSharedMemory;

struct DisplayHeadInit
{
    int side = 0;       // 0 the captain's unit, 1 the first officer's
    double scale = 0.0; // display width in pixels / 800
    int left = 0;       // the unit rectangle in pixels of the surface
    int top = 0;
    int right = 0;
    int bottom = 0;
    BaseDisplay* surface = nullptr; // null asks an ND unit for a surface of its own
    GenericSimSharedMemory* record = nullptr;
};

// The same for the units that take no side (E/WD, system display, data
// screen).
struct DisplayInit
{
    double scale = 1.0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    BaseDisplay* surface = nullptr;
    GenericSimSharedMemory* record = nullptr;
};
