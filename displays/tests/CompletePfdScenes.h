#pragma once
// The PFD blocks of the cockpit's scenes with what the complete PFD adds to
// them: the heading tape's selected heading and ILS course, and the FMA
// block of each situation as the autoflight writes it.
#include "core/TextFunctions.h"
#include "core/record/FmaBlock.h"
#include "displays/items/Fma.h"
#include "displays/items/tests/PfdScenes.h"

#include <cstdint>
#include <cstring>

namespace completepfd {

constexpr std::uint16_t kGreenMode = Fma::kCentre | Fma::kGreen;
constexpr std::uint16_t kArmedMode = Fma::kCentre | Fma::kCyan;
constexpr std::uint16_t kWhiteStatus = Fma::kCentre | Fma::kWhite;

struct Scene
{
    PfdOutputBlock pfd;
    FmaBlock fma;
};

inline void SetCell(FmaBlock& block, int column, int row, const char* text, std::uint16_t attribute)
{
    FmaCell& cell = block.cells[3 * column + row];
    BoundedCopy(cell.text, text, sizeof cell.text);
    cell.attribute = attribute;
}

// AP1, 1FD2 and A/THR in the engagement column.
inline void Engaged(FmaBlock& block, const char* autopilots)
{
    SetCell(block, 4, 0, autopilots, kWhiteStatus);
    SetCell(block, 4, 1, "1FD2", kWhiteStatus);
    SetCell(block, 4, 2, "A/THR", kWhiteStatus);
}

inline FmaBlock EmptyFma()
{
    FmaBlock block;
    std::memset(&block, 0, sizeof block);
    return block;
}

// 250 kt, FL100, heading 045: SPEED | ALT | NAV.
inline Scene LevelFlight()
{
    Scene s{pfdscene::LevelFlight(), EmptyFma()};
    s.pfd.headingDeg = 45.0f;
    s.pfd.selectedHeadingDeg = 45;
    s.pfd.showSelectedHeading = 1;
    SetCell(s.fma, 0, 0, "SPEED", kGreenMode);
    SetCell(s.fma, 1, 0, "ALT", kGreenMode);
    SetCell(s.fma, 2, 0, "NAV", kGreenMode);
    Engaged(s.fma, "AP1");
    return s;
}

// Climbing right turn through 14500 ft on heading 137 towards the selected
// heading 180, beyond the right end of the tape: THR CLB | OP CLB | HDG,
// the lateral mode boxed as just engaged, NAV armed.
inline Scene ClimbingTurn()
{
    Scene s{pfdscene::ClimbingTurn(), EmptyFma()};
    s.pfd.showSelectedHeading = 1;
    SetCell(s.fma, 0, 0, "THR CLB", kGreenMode);
    SetCell(s.fma, 1, 0, "OP CLB", kGreenMode);
    SetCell(s.fma, 2, 0, "HDG", kGreenMode | Fma::kWhiteBox);
    SetCell(s.fma, 2, 1, "NAV", kArmedMode);
    Engaged(s.fma, "AP1");
    return s;
}

// Final approach on the ILS of course 270 (ILL, 109.50 MHz, 4.1 NM), heading
// 268: SPEED | G/S | LOC, CAT 3 DUAL, both autopilots.
inline Scene IlsApproach()
{
    Scene s{pfdscene::IlsApproach(), EmptyFma()};
    s.pfd.showSelectedHeading = 1;
    s.pfd.ils.course = 270;
    s.pfd.ils.ident[0] = 'I';
    s.pfd.ils.ident[1] = 'L';
    s.pfd.ils.ident[2] = 'L';
    s.pfd.ils.frequency = 109.50f;
    s.pfd.ils.distance = 410;
    SetCell(s.fma, 0, 0, "SPEED", kGreenMode);
    SetCell(s.fma, 1, 0, "G/S", kGreenMode);
    SetCell(s.fma, 2, 0, "LOC", kGreenMode);
    SetCell(s.fma, 3, 0, "CAT 3", kWhiteStatus);
    SetCell(s.fma, 3, 1, "DUAL", kWhiteStatus);
    Engaged(s.fma, "AP1+2");
    return s;
}

// Draws n frames of a scene through the bench's PFD unit.
inline void Draw(pfdscene::PfdBench& bench, const Scene& scene, int frames = 1)
{
    bench.record->displayOutputs.fma[0] = scene.fma;
    bench.Draw(scene.pfd, frames);
}

} // namespace completepfd
