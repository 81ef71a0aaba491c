#pragma once
// The joystick set-up dialog: the joystick's name (or why there is none), the
// column, wheel, throttle and tiller values of the record and the raw axes as
// texts and bars, the disconnect and commanding lights, and the NULL OUT
// buttons that take the present column, wheel and tiller as their zero. It
// reads the joystick through the main dialog at each tick of its timer.
#include "platform/ui/Bitmap.h"
#include "platform/ui/Dialog.h"

#include <cstdint>

class CZidozizDlg;
struct GenericSimSharedMemory;

struct JoystickDialogData
{
    static constexpr int kMessageSize = 512;
    static constexpr int kNameSize = 24;

    std::uint8_t noJoystick = 0;
    char message[kMessageSize] = {};
    char joystickName[kNameSize] = {};
    GenericSimSharedMemory* record = nullptr;
    CZidozizDlg* mainDialog = nullptr;
    // Written by the dialog.
    double wheelNullOut = 0.0;
    double columnNullOut = 0.0;
    double throttleNullOut = 0.0;
    double tillerNullOut = 0.0;
};

class CJoyDlg : public ui::Dialog
{
public:
    static constexpr int kTemplateId = 147;
    static constexpr unsigned kTimerId = 1;
    static constexpr int kTimerPeriodMs = 50;
    static constexpr int kLitBitmap = 130;
    static constexpr int kDarkBitmap = 146;

    enum ControlId
    {
        IdName = 1046,
        IdColumn = 1049,
        IdWheel = 1050,
        IdThrottle = 1051,
        IdTiller = 1057,
        IdRawY = 1062,
        IdRawX = 1063,
        IdRawZ = 1064,
        IdRawRz = 1065,
        IdColumnGroup = 1052,
        IdWheelGroup = 1029,
        IdThrottleGroup = 1053,
        IdTillerGroup = 1056,
        IdApDisconnect = 1054,
        IdAtDisconnect = 1055,
        IdCommanding = 1058,
        IdNullColumn = 1060,
        IdNullWheel = 1059,
        IdNullTiller = 1061,
        // The bars; the tiller's has its own number so that it can be addressed.
        IdColumnBar = 99,
        IdWheelBar = 97,
        IdThrottleBar = 98,
        IdTillerBar = 96,
    };

    explicit CJoyDlg(ui::Dialog* parent = nullptr);

    static const ui::DialogTemplate& Template();

    // The dialog reads and writes the caller's data while it runs.
    void SetData(JoystickDialogData* data) { m_data = data; }

    bool OnInitDialog() override;
    void OnTimer(unsigned id) override;
    void OnDestroy() override;

    void Update();
    void ShowCommanding(double column, double wheel);
    void OnNullColumn();
    void OnNullWheel();
    void OnNullTiller();

private:
    void ShowLight(int id, bool lit, int& shown);

    JoystickDialogData* m_data = nullptr;
    ui::Bitmap m_lit;
    ui::Bitmap m_dark;
    // The picture each light shows: -1 before the first tick, else 0 dark, 1 lit.
    int m_apShown = -1;
    int m_atShown = -1;
    int m_commandingShown = -1;
};
