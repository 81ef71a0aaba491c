#pragma once
// The initialisation records that the display manager hands to the display
// units: the PFD and ND units take the side, the other units do without.
class BaseDisplay;
struct GenericSimSharedMemory;

struct DisplayHeadInit
{
    int side = 0; // 0 captain, 1 first officer
    double scale = 1.0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    BaseDisplay* surface = nullptr; // null: an ND unit draws on a surface of its own
    GenericSimSharedMemory* record = nullptr;
};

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
