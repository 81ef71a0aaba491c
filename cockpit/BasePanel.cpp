#include "cockpit/BasePanel.h"
#include "core/TextFunctions.h"

GenericSimSharedMemory* BasePanel::s_record = nullptr;

bool BasePanel::PlaceAt(const char* where, int originX, int originY)
{
    if (s_record == nullptr) {
        char text[256];
        BoundedFormat(text, sizeof text, "%s --> SharedMemory ptr not set", where);
        SetErrorText(text);
        return false;
    }
    m_originX = originX;
    m_originY = originY;
    return true;
}
