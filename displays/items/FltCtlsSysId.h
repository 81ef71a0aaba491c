#pragma once
// The row of hydraulic-system letters under a control surface of the F/CTL
// page: an upper-case code draws its letter green, a lower-case one amber,
// anything else an amber "X"; a lost system may get an amber mark behind its
// letter.
#include "cockpit/BaseDisplayItem.h"
#include "platform/gdi/GdiTypes.h"

class FltCtlsSysId : public BaseDisplayItem
{
public:
    FltCtlsSysId();
    ~FltCtlsSysId() = default;

    void OnPlaced() override;

    void SetLetter(char c);
    void SetTwoLetters(char a, char b);
    void SetThreeLetters(char a, char b, char c);

    void DrawOne(char a);
    void DrawTwo(char a, char b);
    void DrawThree(char a, char b, char c);
    // An amber mark behind each letter whose system is not available.
    void DrawTwoMarked(char a, char b, bool first, bool second);
    // The stored first letter, in lower case (amber) unless normal.
    void DrawStored(bool normal);
    // The letter of a code at position i.
    void DrawLetter(int i, char code);

    int GetCharWidth() const { return m_charWidth; }
    gdi::Rect GetMark1() const { return m_mark1; }
    gdi::Rect GetMark2() const { return m_mark2; }
    int GetLetterCountCode() const { return m_countCode; }

private:
    int m_charWidth = 0;
    gdi::Rect m_box;
    char m_letters[3] = {' ', ' ', ' '};
    int m_countCode = 0;
    gdi::Rect m_mark1;
    gdi::Rect m_mark2;
};
