/*
 * Draws one frame of the WHEEL page from the shared page data. Update turns the raw words into
 * codes for the spoilers, doors, gear indicators and wheels, then DrawMessages adds the texts.
 * Nearly everything depends on the current data alone; the exception is the AUTO BRK countdown,
 * which carries over from one update to the next and so measures time in updates, not seconds.
 */
#include "displays/a320/A320_SdWheel.h"

#include "cockpit/DisplayColours.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/DisplayWheels.h"

namespace {

namespace colour = DisplayColour;

// The comparison is strict: exactly 300 still gives a green arc.
constexpr float kAmberArcAbove = 300.0f;

// 2 not available, 0 extended, 1 retracted.
int SpoilerCode(std::uint8_t extended, std::uint8_t available)
{
    // Availability is tested first, so an unavailable spoiler gives 2 even when its extended byte
    // is set.
    if (available == 0) {
        return 2;
    }
    return extended != 0 ? 0 : 1;
}

} // namespace

// Words 1 to 3 come from doorWords and 4 to 6 from gearWords: k = 5 reads gearWords[5 - 1 - 3],
// which is element 1. Neither k nor m_data is checked here, so callers must keep to 1 to 6 and
// test the pointer first.
int A320_SdWheel::Word(int k) const
{
    // Three door words, then three gear words, in one run.
    return k <= kGears ? m_data->doorWords[k - 1] : m_data->gearWords[k - 1 - kGears];
}

void A320_SdWheel::Update()
{
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdA320WheelPageData& d = *m_data;
    m_title.DrawTitle("WHEEL", true);

    int codes[kSpoilers];
    for (int k = 0; k < kSpoilers; ++k) {
        // The bytes come in pairs, extended then available: spoiler index 3 reads bytes 6 and 7.
        codes[k] = SpoilerCode(d.spoilers[2 * k], d.spoilers[2 * k + 1]);
    }
    m_spoilers.Draw(codes);

    for (int i = 0; i < kDoorLeaves; ++i) {
        m_doorLeaves[i].Draw(Word(i + 1));
    }
    for (WheelUnits& label : m_unitLabels) {
        label.DrawRelative();
    }
    // Left gear from word 4, right gear from word 5, nose from word 6.
    const int gearWord[kGears] = {Word(6), Word(4), Word(5)};
    for (int g = 0; g < kGears; ++g) {
        m_gearIndicators[g][0].DrawOutline(gearWord[g], d.gearIndicatorA != 0);
        m_gearIndicators[g][1].DrawHatched(gearWord[g], d.gearIndicatorB != 0);
    }
    for (int i = 0; i < kMainWheels; ++i) {
        const WheelStatus s = DisplayWheels::StatusOf(d.wheels[i]);
        m_mainWheels[i].DrawA320(s);
        if (s.flags[1] != 0) {
            m_arcOverlays[i].DrawArc(s.temperature > kAmberArcAbove ? colour::Amber : colour::Green, true);
        }
    }
    for (Wheel& nose : m_noseWheels) {
        nose.DrawArcWhite(false);
    }
    DrawMessages(d);
}

void A320_SdWheel::DrawMessages(const SdA320WheelPageData& d)
{
    if (d.gearControlFault != 0) {
        m_messages[GearControl].Draw(colour::Amber);
    }

    DisplayWheels::DrawAutoBrakeMode(m_messages[AutoBrakeMode], m_messages[AutoBrake], d.autoBrakeMode);

    // Either flag at zero brings up the message, but the letter's state follows the second flag
    // alone.
    if (d.steeringFlags[0] == 0 || d.steeringFlags[1] == 0) {
        m_steeringLetter.DrawStored(d.steeringFlags[1] != 0);
        m_messages[Steering].DrawText("N/W STEERING", colour::Amber);
    }

    if (d.antiSkidFlag != 0) {
        m_messages[AntiSkid].Draw(colour::Green);
    } else {
        m_messages[AntiSkid].Draw(colour::Amber);
        const char* number = "2";
        // Characters '1','2' give "12", '1' followed by anything else gives "1", and any other
        // first character gives "2".
        if (d.brakeComputerChars[0] == '1') {
            number = d.brakeComputerChars[1] == '2' ? "12" : "1";
        }
        m_labels[BrakeComputer].DrawText(number, colour::Amber);
    }

    // With both flags set nothing is drawn. The hydraulic letter appears just in the amber case,
    // with a colour of its own.
    if (d.normBrakeFlagA != 0) {
        if (d.normBrakeFlagB == 0) {
            m_labels[NormBrake].Draw(colour::Green);
        }
    } else {
        m_labels[NormBrake].Draw(colour::Amber);
        m_labels[GreenLetter].Draw(d.gFlag != 0 ? colour::Green : colour::Amber);
    }

    // State 1 is steady and cancels any flashing. State 3 is steady too but reloads the countdown,
    // so when it ends the text flashes over the next 20 updates, drawn in those where the fast
    // blink is on.
    switch (d.autoBrakeState) {
    case 1:
        m_messages[AutoBrake].Draw(colour::Green);
        m_autoBrakeCountdown = 0;
        break;
    case 3:
        m_messages[AutoBrake].Draw(colour::Green);
        m_autoBrakeCountdown = kAutoBrakeFlashUpdates;
        break;
    default:
        if (m_autoBrakeCountdown > 0) {
            --m_autoBrakeCountdown;
            if (m_record->blink.fast != 0) {
                m_messages[AutoBrake].Draw(colour::Green);
            }
        } else {
            m_autoBrakeCountdown = 0;
        }
        break;
    }
}
