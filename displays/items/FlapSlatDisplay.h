#pragma once
// The flap and slat indication of the engine and warning display: a wing
// outline, the slat symbol moving down and left along its track and the flap
// symbol down and right along another, detent marks, the selected positions
// while the surfaces move, the flap lever text and the "S"/"F" labels with
// their locked and relief messages.
#include "cockpit/BaseDisplayItem.h"

#include <cstddef>
#include <cstdint>

// One frame's input, built by the owner from the E/WD output block.
struct FlapSlatInput
{
    static constexpr std::uint8_t kFlapAmber = 0x01;
    static constexpr std::uint8_t kSlatAmber = 0x02;
    static constexpr std::uint8_t kFlapRelief = 0x04;
    static constexpr std::uint8_t kSlatsLocked = 0x08;
    static constexpr std::uint8_t kFlapsLocked = 0x10;
    static constexpr std::uint8_t kSlatAlphaLock = 0x20;

    int flapLever = 0;                // lever code, the block's byte zero-extended
    std::uint8_t surfacesStopped = 0; // 0 while the surfaces move
    float flapPosition = 0.0f;        // degrees
    float slatPosition = 0.0f;        // degrees
    float flapSelected = 0.0f;        // degrees
    float slatSelected = 0.0f;        // degrees
    std::uint8_t flapSlatFlags = 0;
    std::uint8_t slowFlash = 0; // on phase when not 0
};
static_assert(offsetof(FlapSlatInput, surfacesStopped) == 4);
static_assert(offsetof(FlapSlatInput, flapPosition) == 8);
static_assert(offsetof(FlapSlatInput, slatSelected) == 20);
static_assert(offsetof(FlapSlatInput, flapSlatFlags) == 24);
static_assert(offsetof(FlapSlatInput, slowFlash) == 25);
static_assert(sizeof(FlapSlatInput) == 28);

class FlapSlatDisplay : public BaseDisplayItem
{
public:
    // A track along which a symbol moves: t percent of travel lies
    // trunc(t k) pixels left of the origin and trunc(t k m) below it.
    struct Track
    {
        gdi::Point origin;
        gdi::Point end;
        double slope = 0.0; // m
        double step = 0.0;  // k, pixels per percent of travel
    };

    FlapSlatDisplay();
    ~FlapSlatDisplay();

    void OnPlaced() override;
    void Draw(const FlapSlatInput& input);

    // Travel in percent of a surface position in degrees: 32 degrees is 100 %.
    static double Travel(double degrees);
    static gdi::Point TrackPoint(const Track& track, double travel);
    // The lever text of a lever code and its colour; " " for a code without one.
    static const char* LeverText(int code, gdi::ColorRef& colour);

    const Track& GetSlatTrack() const { return m_slatTrack; }
    const Track& GetFlapTrack() const { return m_flapTrack; }
    int GetSymbolHeight() const { return m_symbolHeight; }
    gdi::Point GetLeverPoint() const { return m_leverPoint; }
    gdi::Point GetFlapLabelPoint() const { return m_flapLabelPoint; }
    gdi::Point GetSlatLabelPoint() const { return m_slatLabelPoint; }
    bool IsSlatUnlocked() const { return m_slatUnlocked; }
    bool IsFlapUnlocked() const { return m_flapUnlocked; }

private:
    void DrawSlatSymbol(double travel, gdi::ColorRef colour);
    void DrawFlapSymbol(double travel, gdi::ColorRef colour);
    void DrawTrackLine(const Track& track, gdi::Point offset, double travel, gdi::ColorRef colour);
    void DrawDetent(const Track& track, gdi::Point offset, const gdi::Rect& box, double degrees);
    void DrawLine(gdi::Point from, gdi::Point to, gdi::ColorRef colour);
    struct LabelRule
    {
        std::uint8_t flashFlag;
        const char* flashText;
        std::uint8_t lockedFlag;
        const char* lockedText;
        const char* name;
        std::uint8_t amberFlag;
    };
    // Draws the label (unless the lever code is 1); false when it locks the surface.
    bool DrawLabel(const LabelRule& rule, gdi::Point point);

    FlapSlatInput m_input;
    gdi::Point m_leverPoint;
    gdi::Point m_flapLabelPoint;
    gdi::Point m_slatLabelPoint;
    gdi::Rect m_rect;
    Track m_slatTrack;
    Track m_flapTrack;
    gdi::Point m_slatOffset;
    gdi::Point m_flapOffset;
    int m_symbolHeight = 0;
    gdi::Rect m_slatDetentBox; // offsets from the detent's track point
    gdi::Rect m_flapDetentBox;
    bool m_firstDraw = true;
    // Both surfaces start unlocked, so that the first draw has its colours.
    bool m_slatUnlocked = true;
    bool m_flapUnlocked = true;
    gdi::ColorRef m_slatColour = 0;
    gdi::ColorRef m_flapColour = 0;
    gdi::Point m_slatLast;
    gdi::Point m_flapLast;
    gdi::Point m_slatRest;
    gdi::Point m_flapRest;
};
