#pragma once
// Where the MCDU screen sits on the main picture and what it draws on.
class BaseDisplay;
struct GenericSimSharedMemory;

struct McduScreenGeometry
{
    double scale = 1.0; // the drawing surface's scale factor
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    BaseDisplay* surface = nullptr;
    GenericSimSharedMemory* record = nullptr;
};
