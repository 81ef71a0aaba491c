// The dialog picture loader.
#include "cockpit/KW_LoadBitMap.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Dialog.h"
#include <memory>

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-016 KW_LoadBitMap.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-016 KW_LoadBitMap.h $Revision: 1.1 $";
const char* const kWhere = "KW_LoadBitMap::SetPicture";
} // namespace

void KW_LoadBitMap::RegisterVersion()
{
    // Each constructor calls this, but the static flag lets the revisions be entered once per
    // program run.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    BeginRevisionGroup("KW_LoadBitMap");
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    EndRevisionGroup();
}

KW_LoadBitMap::KW_LoadBitMap(ui::Dialog* dialog, int controlId, int bitmapId)
    : m_dialog(dialog), m_controlId(controlId)
{
    // Zero is remembered as the starting value, so a bitmapId of 0 counts as no change in the call
    // below and loads nothing.
    m_lastPicture.SetInt(0);
    m_lastPicture.Remember();
    RegisterVersion();
    SetPicture(bitmapId);
}

KW_LoadBitMap::~KW_LoadBitMap() = default; // the picture stays in the control

void KW_LoadBitMap::SetPicture(int bitmapId)
{
    // Failures are reported through the inherited error calls, since neither the constructor nor
    // this method returns a result.
    if (!m_dialog) {
        SetError(kWhere, "No Dialog Pointer");
        return;
    }
    if (m_controlId == 0) {
        char id[32];
        BoundedFormat(id, sizeof id, ">%d<", m_controlId);
        SetError3(kWhere, "Id Ref is invalid", id);
        return;
    }
    m_lastPicture.SetInt(bitmapId);
    // The id is remembered before the control is looked up and the bitmap loaded. An id that fails
    // there is therefore not tried again while it stays the same: asking for 5 twice makes one
    // attempt, and asking for 7 and then 5 makes a new one.
    if (!m_lastPicture.ChangedAndRemember()) {
        return;
    }
    if (!m_dialog->HasControl(m_controlId)) {
        char id[32];
        BoundedFormat(id, sizeof id, ">%d<", m_controlId);
        SetError3(kWhere, "No picture control", id);
        return;
    }
    // The control keeps its picture when the new one cannot be loaded.
    auto bitmap = std::make_unique<ui::Bitmap>();
    if (!bitmap->LoadResource(bitmapId)) {
        SetError3(kWhere, "Cannot load bitmap", bitmap->GetErrorText().c_str());
        return;
    }
    // The picture shown before is freed here.
    m_dialog->SetControlBitmap(m_controlId, std::move(bitmap));
}
