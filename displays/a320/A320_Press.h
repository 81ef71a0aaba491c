#pragma once
// The A320 CAB PRESS system-display page: the A330 page with the outline in
// its A320 form, the forward outflow valve alone (no name, no "MAN", its
// pointer amber while the valve is not normal) and the landing elevation only
// while the outflow valve is in automatic mode.
#include "displays/ecam/DisplayCabPressure.h"

class A320_Press : public DisplayCabPressure
{
public:
    A320_Press();
    ~A320_Press() override;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    void DrawOutflowValves(const SdCabPressPageData& data) override;
    void DrawLandingElevation(const SdCabPressPageData& data) override;

protected:
    void PlaceOutline(const DisplayInit& init);
    void PlaceOutflowValve(const DisplayInit& init);

private:
    BaseDisplay* m_a320Surface = nullptr;
    GenericSimSharedMemory* m_a320Record = nullptr;
};
