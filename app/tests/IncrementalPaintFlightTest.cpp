// The cockpit drawn unit by unit only where it changed looks, pixel for pixel, as the cockpit
// drawn whole at every frame: one flight flown twice, painted each way, its pictures compared
// at many frames.
#include "app/tests/TrainerFlightFixture.h"
#include "core/TextFunctions.h"

namespace {

class IncrementalPaintFlight : public TrainerFlight
{
protected:
    // One sampled frame: its name, and a hash of each region of the window's picture.
    struct Sample
    {
        std::string where;
        std::vector<std::uint64_t> hashes;
    };

    static constexpr const char* kRegionNames[] = {"whole picture", "PFD", "ND", "MCDU", "FCU", "EFIS"};

    std::vector<gdi::Rect> Regions() const
    {
        const CockpitManager& cockpit = dlg->Probe().GetCockpitManager();
        auto panel = [](const CBaseCockpitControl& c, int margin) {
            return gdi::Rect{c.GetX() - margin, c.GetY() - margin, c.GetX() + margin, c.GetY() + margin};
        };
        const DisplayLayoutEntry& pfd = dlg->Probe().GetDisplayManager().GetEntry(DisplayManager::FirstPfd);
        const DisplayLayoutEntry& nd = dlg->Probe().GetDisplayManager().GetEntry(DisplayManager::FirstNd);
        return {{0, 0, dlg->Probe().GetPictureWidth(), dlg->Probe().GetPictureHeight()},
                {pfd.left, pfd.top, pfd.right, pfd.bottom},
                {nd.left - 2, nd.top - 2, nd.right + 2, nd.bottom + 2},
                cockpit.GetMcduPanel().GetScreenRect(),
                panel(cockpit.GetFcuPanel().GetHeadingKnob(), 60),
                panel(cockpit.GetEfisPanel().GetModeKnob(), 60)};
    }

    void Take(const std::string& where)
    {
        const ui::PixelBuffer window = dlg->GetWindowPixels();
        Sample s;
        s.where = where + " (step " + std::to_string(Step()) + ")";
        for (const gdi::Rect& r : Regions()) {
            std::uint64_t h = 1469598103934665603ull;
            for (int y = std::max(r.top, 0); y < std::min(r.bottom, window.height); ++y) {
                for (int x = std::max(r.left, 0); x < std::min(r.right, window.width); ++x) {
                    h = (h ^ window.Row(y)[x]) * 1099511628211ull;
                }
            }
            s.hashes.push_back(h);
        }
        samples.push_back(s);
    }

    // Frames painted one by one, as the trainer paints them, sampled every fourth.
    void PaintedFrames(int frames, const std::string& where)
    {
        for (int i = 0; i < frames; ++i) {
            followers.Follow(*r);
            RunToStep(Step() + 2);
            dlg->OnPaint();
            if (i % 4 == 3 || i == frames - 1) {
                Take(where);
            }
        }
    }

    void PressAndPaint(const CButtonClass& key, const std::string& where)
    {
        dlg->OnLButtonDown({key.GetX() + 6, key.GetY() + 6});
        PaintedFrames(8, where + " key down");
        dlg->OnLButtonUp({key.GetX() + 6, key.GetY() + 6});
        PaintedFrames(8, where + " key up");
    }

    // The flight: on the ground, MCDU pages and a scratchpad message, the ND mode and range
    // changed, then airborne after a reposition, a turn and a climb with the messages lit.
    void Fly(bool everything)
    {
        dlg->Damage().SetPaintEverything(everything);
        dlg->paintEveryFrame = false;
        ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());
        dlg->OnPaint();
        Take("ground");
        PaintedFrames(12, "ground");
        for (int key : {0, 1, 2, 3}) {
            ASSERT_NO_FATAL_FAILURE(
                PressAndPaint(Mcdu().GetPageKey(key), "MCDU page key " + std::to_string(key)));
        }
        ASSERT_NO_FATAL_FAILURE(PressAndPaint(Mcdu().GetCharacterKey(0), "MCDU character"));
        ASSERT_NO_FATAL_FAILURE(PressAndPaint(Mcdu().GetLineSelectKey(0), "MCDU line select"));
        ASSERT_NO_FATAL_FAILURE(PressAndPaint(Mcdu().GetClrKey(), "MCDU CLR"));
        const CNavPanel& efis = dlg->Probe().GetCockpitManager().GetEfisPanel();
        TurnSelector(efis.GetModeKnob(), (efis.GetModeKnob().GetPosition() + 1) & 7);
        PaintedFrames(30, "ND mode change");
        TurnSelector(efis.GetRangeKnob(), (efis.GetRangeKnob().GetPosition() + 1) & 7);
        PaintedFrames(24, "ND range change");

        const AircraftStateArea& a = r->aircraftState;
        ASSERT_NO_FATAL_FAILURE(
            TrimmedReposition(3048.0, 148.43, a.latitudeDegrees, a.longitudeDegrees, 90.0));
        dlg->OnGear();
        PaintedFrames(40, "after the reposition");
        ModelMessageArea& messages = dlg->Probe().GetFrameStep().GetModelMessageArea();
        BoundedCopy(messages.text, "CHECK GW", sizeof messages.text);
        messages.newMessage = 1;
        PaintedFrames(40, "a model message");
        const CFcuPanel& fcu = dlg->Probe().GetCockpitManager().GetFcuPanel();
        TurnKnob(
            fcu.GetHeadingKnob(), [&] { return static_cast<int>(r->panels.fcuInput.selectedHeading); }, 130);
        PaintedFrames(90, "the turn");
        TurnKnob(
            fcu.GetAltitudeKnob(false), [&] { return r->panels.fcuInput.selectedAltitude; }, 150);
        PullKnob(fcu.GetAltitudeKnob(false));
        PaintedFrames(90, "the climb");
        // The PFD/ND pair switched and back: each a layout change that draws all.
        dlg->OnPfdNd();
        PaintedFrames(8, "second pair");
        dlg->OnPfdNd();
        PaintedFrames(8, "first pair again");
    }

    std::vector<Sample> samples;
};

TEST_F(IncrementalPaintFlight, frames_drawn_where_they_changed_equal_frames_drawn_whole)
{
    ASSERT_NO_FATAL_FAILURE(Fly(true));
    const std::vector<Sample> whole = samples;
    samples.clear();
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(Fly(false));
    ASSERT_EQ(samples.size(), whole.size());
    ASSERT_GT(samples.size(), 60u);
    int differing = 0;
    for (std::size_t i = 0; i < samples.size() && differing < 10; ++i) {
        ASSERT_EQ(samples[i].where, whole[i].where);
        for (std::size_t region = 0; region < samples[i].hashes.size(); ++region) {
            if (samples[i].hashes[region] != whole[i].hashes[region]) {
                ADD_FAILURE() << samples[i].where << ": the " << kRegionNames[region] << " differs";
                ++differing;
            }
        }
    }
}

} // namespace
