// The weight, fuel and centre-of-gravity entries of the INIT B and FUEL PRED
// pages. Weights are typed in the display unit of the kilogram option
// (tonnes, or thousands of pounds), returned in tonnes and tested against the
// limits of the aircraft fit; CG values are percent and are not converted.
#include "mcdu/CMcduBasePage.h"

#include "core/CheckedNumbers.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "mcdu/McduTextFunctions.h"

#include <cstring>

namespace {

constexpr std::size_t kPartSize = 25; // a part of the scratchpad and its terminator
// Upper limits of the "/" entries of GetRouteReserve and GetFinalFuel, tested on the number as
// typed and never converted as a weight.
constexpr double kMaxReservePercent = 15.0;
constexpr double kMaxFinalFigure = 2.0;

// Fuel-on-board sensor modes of the "/" entries.
constexpr int kSensorBoth = 0;
constexpr int kSensorFuelFlow = 1;
constexpr int kSensorFuelQuantity = 2;

// Accepts "/FF+FQ" and "/FQ+FF" once the caller has seen the leading slash. The length test comes
// first so that the indexed characters exist; requiring both names refuses "/FF+FF".
bool IsSensorPair(const char* text)
{
    return std::strlen(text) == 6 && text[1] == 'F' && text[3] == '+' && std::strstr(text, "FF") != nullptr &&
           std::strstr(text, "FQ") != nullptr;
}

} // namespace

double CMcduBasePage::ToDisplayWeight(double weight) const
{
    // Tonnes times the factor: in the pound option 60 tonnes shows as about 132 thousand pounds,
    // and in kilograms it stays 60.
    return weight * WeightDisplayFactor();
}

double CMcduBasePage::FromDisplayWeight(double weight) const
{
    return weight / WeightDisplayFactor();
}

bool CMcduBasePage::CheckWeightRange(double min, double weight, double max)
{
    // Written as a negated comparison so that a NaN, which compares false with everything, is
    // refused here. The limits themselves are allowed, and all three arguments are in tonnes; only
    // the help text is in the display unit.
    if (!(weight <= max)) {
        SendHelpMessagef("%f Beyond Max value of %f", ToDisplayWeight(weight), ToDisplayWeight(max));
        ShowMessage("OUT OF RANGE", 0);
        return false;
    }
    if (weight < min) {
        SendHelpMessagef("%f below Min value of %f", ToDisplayWeight(weight), ToDisplayWeight(min));
        ShowMessage("OUT OF RANGE", 0);
        return false;
    }
    return true;
}

// Reads CG first and weight second, as in "25.5/60.5". A text without a slash returns false with
// no message, while an empty part, or a second slash as in "25/60/1", fails the decimal test and
// shows the format error.
bool CMcduBasePage::GetZfwCgAndZfw(const char* text, double& cg, double& zfw)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    char cgText[kPartSize];
    char zfwText[kPartSize];
    if (!McduTextFunctions::GetSlashPart(cgText, text, sizeof cgText, true) ||
        !McduTextFunctions::GetSlashPart(zfwText, text, sizeof zfwText, false))
        return false;
    if (!McduTextFunctions::IsDecimalText(cgText) || !McduTextFunctions::IsDecimalText(zfwText))
        return RefuseWeightFormat("Expected NN.N as entry");

    const WeightLimits& limits = PageData().weightLimits;
    const double cgValue = McduTextFunctions::LeadingDecimal(cgText);
    const double entered = McduTextFunctions::LeadingDecimal(zfwText);
    const double zfwValue = FromDisplayWeight(entered);
    // The CG is tested first and the weight only if it passes, so one entry raises at most one
    // range message. Both outputs are written after both tests, so a refused entry leaves the
    // caller's values unchanged.
    if (!CheckEnteredLimits(cgValue, cgValue, limits.cgMin, limits.cgMax, false,
                            "%7.2f Beyond Max Cg range of %6.2f", "%7.2f below min cg range of %6.2f") ||
        !CheckEnteredLimits(entered, zfwValue, limits.zfwMin, limits.zfwMax, true,
                            "%7.2f Beyond Max Weight range of %7.2f",
                            "%7.2f Below Min Weight range of %7.2f"))
        return false;
    cg = cgValue;
    zfw = zfwValue;
    return true;
}

bool CMcduBasePage::GetZfwCg(const char* text, double& cg)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    if (!McduTextFunctions::IsDecimalText(text))
        return RefuseWeightFormat("Expected NN.N as entry");
    const WeightLimits& limits = PageData().weightLimits;
    const double value = McduTextFunctions::LeadingDecimal(text);
    // A CG has no display unit, so the same number serves as the typed and the tested value, and
    // the false flag keeps the limits unconverted in the help text.
    if (!CheckEnteredLimits(value, value, limits.cgMin, limits.cgMax, false,
                            "%7.2f Beyond Max Cg range of %f", "%7.2f Below Min Cg range of %f"))
        return false;
    cg = value;
    return true;
}

bool CMcduBasePage::GetZfw(const char* text, double& zfw)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    // The slash marks the weight half of a CG/ZFW entry typed alone; GetZfwCg takes the other half
    // without a slash. The number starts at text + 1.
    if (!McduTextFunctions::StartsWithSlash(text))
        return RefuseWeightFormat("Expected /NN.N as entry");
    if (!McduTextFunctions::IsDecimalText(text + 1))
        return RefuseWeightFormat("Expected NN.N as entry");
    const WeightLimits& limits = PageData().weightLimits;
    const double entered = McduTextFunctions::LeadingDecimal(text + 1);
    const double value = FromDisplayWeight(entered);
    if (!CheckEnteredLimits(entered, value, limits.zfwMin, limits.zfwMax, true,
                            "%7.2f Beyond Max Weight range of %f", "%7.2f Below min Weight range of %f"))
        return false;
    zfw = value;
    return true;
}

bool CMcduBasePage::GetBlockFuel(const char* text, double& fuel)
{
    const WeightLimits& limits = PageData().weightLimits;
    // Empty text, wrong characters and range are all dealt with in ReadDecimalWeight, which writes
    // fuel only on success.
    return ReadDecimalWeight(text, fuel, limits.fuelMin, limits.fuelMax,
                             "%7.2f Beyond Max Fuel Load of %7.2f", "%7.2f Below Min Fuel Load of %7.2f");
}

bool CMcduBasePage::GetTaxiFuel(const char* text, double& fuel)
{
    const WeightLimits& limits = PageData().weightLimits;
    return ReadDecimalWeight(text, fuel, limits.taxiFuelMin, limits.taxiFuelMax,
                             "%7.2f Beyond Max Taxi value of %7.2f", "%7.2f Below Min Taxi value of %7.2f");
}

bool CMcduBasePage::GetRouteReserve(const char* text, double& reserve)
{
    // "/5" is read as 5 percent and "5" as a weight in the display unit. The true flag selects the
    // range check whose help text prints that unit.
    return ReadFigureOrWeight(text, reserve, kMaxReservePercent, true);
}

bool CMcduBasePage::GetFinalFuel(const char* text, double& fuel)
{
    return ReadFigureOrWeight(text, fuel, kMaxFinalFigure, false);
}

// Takes either a sensor mode or a fuel figure. A valid mode is stored in sensorMode and still
// returns false, the same result as a refused entry, so the caller has to look at sensorMode as
// well. A figure leaves sensorMode unchanged, and a mode leaves fuel unchanged.
bool CMcduBasePage::GetFuelOnBoard(const char* text, int& sensorMode, double& fuel)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    if (McduTextFunctions::StartsWithSlash(text)) {
        if (IsSensorPair(text))
            sensorMode = kSensorBoth;
        else if (std::strcmp(text, "/FF") == 0)
            sensorMode = kSensorFuelFlow;
        else if (std::strcmp(text, "/FQ") == 0)
            sensorMode = kSensorFuelQuantity;
        else
            return RefuseWeightFormat("Expected /FQ or /FF or /FF+FQ or /FQ+FF as entry");
        return false; // a sensor mode, not a fuel figure
    }
    double number = 0.0;
    if (!GetDecimal(text, number))
        return RefuseWeightFormat("Expected NN.N as entry");
    const WeightLimits& limits = PageData().weightLimits;
    const double value = FromDisplayWeight(number);
    // The limits are in tonnes, so the typed number is converted before this test.
    if (!CheckRange(limits.fuelMin, value, limits.fuelMax))
        return false;
    fuel = value;
    return true;
}

bool CMcduBasePage::GetGrossWeight(const char* text, double& grossWeight)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    // ReadDecimalWeight would refuse the slash too; testing it here gives the help text with the
    // three-digit form.
    if (McduTextFunctions::StartsWithSlash(text))
        return RefuseWeightFormat("Expected NNN.N as entry");
    const WeightLimits& limits = PageData().weightLimits;
    return ReadDecimalWeight(text, grossWeight, limits.grossWeightMin, limits.grossWeightMax,
                             "%7.2f Beyond Max Weight range of %f", "%7.2f Below min Weight range of %f");
}

bool CMcduBasePage::GetSlashCg(const char* text, double& cg)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    if (!McduTextFunctions::StartsWithSlash(text))
        return RefuseWeightFormat("Expected /NNN.N as entry");
    if (!McduTextFunctions::IsDecimalText(text + 1))
        return RefuseWeightFormat("Expected NN.N as entry");
    const WeightLimits& limits = PageData().weightLimits;
    const double value = McduTextFunctions::LeadingDecimal(text + 1);
    if (!CheckEnteredLimits(value, value, limits.cgMin, limits.cgMax, false,
                            "%7.2f Beyond Max Cg range of %7.2f", "%7.3f below min cg range of %7.2f"))
        return false;
    cg = value;
    return true;
}

// Reads weight first and CG second, as in "180/25", the opposite of GetZfwCgAndZfw, although cg is
// the first output in both.
bool CMcduBasePage::GetGrossWeightAndCg(const char* text, double& cg, double& grossWeight)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    char weightText[kPartSize];
    char cgText[kPartSize];
    // Any result but 2 means a part or the slash is absent, and the entry is refused without a
    // message.
    if (McduTextFunctions::SplitAtSlash(text, weightText, sizeof weightText, cgText, sizeof cgText) != 2)
        return false;
    // GetSlashCg expects its slash, which the split removed, so it is put back; the extra
    // character of the buffer makes room for it. A further slash, as in "180/25/3", stays in the
    // CG part and is refused there as a format error.
    char slashCg[kPartSize + 1];
    BoundedFormat(slashCg, sizeof slashCg, "/%s", cgText);
    double weight = 0.0;
    double cgValue = 0.0;
    // Both values go to locals first, so a good weight with a bad CG changes neither output.
    if (!GetGrossWeight(weightText, weight) || !GetSlashCg(slashCg, cgValue))
        return false;
    grossWeight = weight;
    cg = cgValue;
    return true;
}

bool CMcduBasePage::ReadZfwField(ScratchpadRecord& record)
{
    double value = 0.0;
    const bool read = GetZfw(record.text, value);
    // A refused entry clears the record's number, so that no value of an earlier entry stays
    // behind; the return value tells a refusal from a real 0.
    record.decimalValue = read ? value : 0.0;
    return read;
}

bool CMcduBasePage::ReadBlockFuelField(ScratchpadRecord& record)
{
    double value = 0.0;
    const bool read = GetBlockFuel(record.text, value);
    record.decimalValue = read ? value : 0.0;
    return read;
}

double CMcduBasePage::WeightDisplayFactor() const
{
    // Without a record the unit is kilograms, so the conversions also work before one is bound.
    // The factor is never 0, which FromDisplayWeight relies on when it divides.
    const bool kilograms = m_record == nullptr || m_record->options.weightsInKilograms != 0;
    return kilograms ? 1.0 : Units::kPoundsPerKilogramLegacy;
}

bool CMcduBasePage::ReadFiniteNumber(const char* text, double& value)
{
    // A text that reads as no finite number (such as "NAN") would pass every range test.
    if (!ReadLeadingDouble(text, value))
        return RefuseWeightFormat("Expected NN.N as entry");
    return true;
}

// Shares the two forms of the reserve and final fuel entries. With a slash the number is a plain
// figure from 0 to figureMax; without one it is a weight, converted to tonnes and tested against
// the limits. Both forms return true through the same output, so the caller has to look at the
// slash to know which it received.
bool CMcduBasePage::ReadFigureOrWeight(const char* text, double& value, double figureMax, bool weightTexts)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    double number = 0.0;
    if (McduTextFunctions::StartsWithSlash(text)) {
        if (!ReadFiniteNumber(text + 1, number) || !CheckRange(0.0, number, figureMax))
            return false;
        value = number;
        return true;
    }
    if (!ReadFiniteNumber(text, number))
        return false;
    const WeightLimits& limits = PageData().weightLimits;
    const double weight = FromDisplayWeight(number);
    // The route reserve's help texts print the display unit, the final fuel's tonnes.
    const bool within = weightTexts ? CheckWeightRange(limits.routeReserveMin, weight, limits.routeReserveMax)
                                    : CheckRange(limits.routeReserveMin, weight, limits.routeReserveMax);
    if (!within)
        return false;
    value = weight;
    return true;
}

// The common path of the block fuel, taxi fuel and gross weight entries. The typed number is kept
// beside the converted one: in the pound option about 132.3 is tested as 60 tonnes, but the help
// text repeats 132.30 as the crew typed it.
bool CMcduBasePage::ReadDecimalWeight(const char* text, double& weight, double minimum, double maximum,
                                      const char* aboveHelp, const char* belowHelp)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    if (!McduTextFunctions::IsDecimalText(text))
        return RefuseWeightFormat("Expected NN.N as entry");
    const double entered = McduTextFunctions::LeadingDecimal(text);
    const double value = FromDisplayWeight(entered);
    if (!CheckEnteredLimits(entered, value, minimum, maximum, true, aboveHelp, belowHelp))
        return false;
    weight = value;
    return true;
}

// Tests value and uses entered only in the help text. The weight flag turns the tonne limit back
// into the display unit, so both printed numbers share one unit. Each help format must take
// exactly two doubles, the entry and then the limit.
bool CMcduBasePage::CheckEnteredLimits(double entered, double value, double minimum, double maximum,
                                       bool weight, const char* aboveHelp, const char* belowHelp)
{
    // The negated form also refuses a NaN; a value equal to either limit passes.
    if (!(value <= maximum)) {
        SendHelpMessagef(aboveHelp, entered, weight ? ToDisplayWeight(maximum) : maximum);
        ShowMessage("OUT OF RANGE", 0);
        return false;
    }
    if (value < minimum) {
        SendHelpMessagef(belowHelp, entered, weight ? ToDisplayWeight(minimum) : minimum);
        ShowMessage("OUT OF RANGE", 0);
        return false;
    }
    return true;
}

// Returns false in every case, so that a parser can report the error and leave in one statement.
bool CMcduBasePage::RefuseWeightFormat(const char* help)
{
    SendHelpMessage(help);
    ShowMessage("FORMAT ERROR", 0);
    return false;
}
