/*
 * Holds what one display side must remember between steps: validity flags, last good values,
 * filters and the chosen option. The caller creates the object on shared memory that it keeps
 * owning, sets the aircraft type and the data sources, and then calls Update once per step. The
 * two bus readers belong to the object, and copying is disabled, so they are deleted once.
 */
#pragma once
// The navigation display logic of one side: turns the side's EFIS control panel (mode and range
// selectors, option pushbuttons), the data buses, the navigation receivers and the autoflight
// modes into the side's ND output block, and drives the lamps of the option pushbuttons.
#include "core/EngineeringFilter.h"
#include "core/KW_Remember.h"
#include "displays/DisplaySystemPfd.h"

#include <cstdint>

struct GenericSimSharedMemory;
struct EfisControlBlock;
struct NdOutputBlock;
struct NdPointerRecord;
class KWP0001_02_ArincBus;

class DisplaySystemHsi
{
public:
    // Equal to kOptionCount, so it matches no index from 0 to 4 and all option lamps go off.
    static constexpr int kNoOption = 5;
    static constexpr int kOptionCount = 5;
    // Loaded while the wind is held; filtering resumes when the countdown reaches 0.
    static constexpr int kWindSettleSteps = 100;

    DisplaySystemHsi(int side, GenericSimSharedMemory* record);
    ~DisplaySystemHsi();

    DisplaySystemHsi(const DisplaySystemHsi&) = delete;
    DisplaySystemHsi& operator=(const DisplaySystemHsi&) = delete;

    void SetA320() { a320 = 1; }
    void SetSources(int irsSource, int airDataSource);
    // Keeps the selected heading visible even while NAV is engaged.
    void SetShowSelectedHeading(bool flag) { showSelectedHeading = flag ? 1 : 0; }
    void ReadSourceSlot(int signal, PfdSlot& out);
    void Update(double dt);

    int GetSide() const { return side; }
    int GetIrsSource() const { return irsSource; }
    int GetAirDataSource() const { return airDataSource; }
    bool GetShowSelectedHeading() const { return showSelectedHeading != 0; }
    int GetOption() const { return option; }

private:
    bool WriteMode(NdOutputBlock& block, int modeSelector, int rangeSelector);
    void WriteMapMode(NdOutputBlock& block, std::int32_t mode, int rangeSelector);
    void WriteRoseVor(NdOutputBlock& block);
    void WriteRoseIls(NdOutputBlock& block);
    void WritePointers(NdPointerRecord* pointers, bool roseMode);
    void UpdateHeading(NdOutputBlock& block);
    void UpdateWind(NdOutputBlock& block);
    void UpdateChrono(NdOutputBlock& block);
    void UpdateOptions(NdOutputBlock& block, const EfisControlBlock& efis, bool mapMode);

    GenericSimSharedMemory* record;
    std::uint8_t a320 = 0;
    int side = 0;
    int airDataSource = 0;
    int irsSource = 0;
    KW_Remember optionButton[kOptionCount];
    KWP0001_02_ArincBus* bus3 = nullptr;
    KWP0001_02_ArincBus* bus1 = nullptr;
    std::uint8_t latitudeValid = 0;
    std::uint8_t longitudeValid = 0;
    // Last valid position, 0/0 until the first good read.
    double latitude = 0.0;
    double longitude = 0.0;
    std::uint8_t showSelectedHeading = 0;
    std::uint8_t groundSpeedValid = 0;
    double groundSpeed = 0.0;
    std::uint8_t trueAirspeedValid = 0;
    double trueAirspeed = 0.0;
    std::uint8_t trackValid = 0;
    double track = 0.0;
    std::uint8_t headingValid = 0;
    double heading = 0.0;
    // Heading at the previous UpdateWind call, used to detect a turn.
    double previousHeading = 0.0;
    double turnTimer = 0.0;
    int windSettleCount = 0;
    // Raw direction of the last computed wind, in degrees.
    double lastWindDirection = 0.0;
    int option = kNoOption;
    EngineeringFilter windSpeedFilter;
    EngineeringFilter windDirectionFilter;
    EngineeringFilter airspeedFilter;
};
