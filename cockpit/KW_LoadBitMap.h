#pragma once
// Puts a resource bitmap into a picture control of a dialog, freeing the
// picture the control showed before. A loader kept alive loads only when the
// bitmap asked for changes.
#include "core/KW_ErrorReport.h"
#include "core/KW_Remember.h"

namespace ui {
class Dialog;
}

class KW_LoadBitMap : public KW_ErrorReport
{
public:
    KW_LoadBitMap(ui::Dialog* dialog, int controlId, int bitmapId);
    ~KW_LoadBitMap();

    void SetPicture(int bitmapId);

    static void RegisterVersion();

private:
    KW_Remember m_lastPicture;
    ui::Dialog* m_dialog;
    int m_controlId;
};
