#pragma once
// FLT PLAN SAVE: the pilot names the active plan at 1L and saves it at 2L as a
// ".Flp" file in the Routes folder. The name and the request live in the FMC data.
#include "flightplan/CFltPlanAccess.h"
#include "mcdu/CMcduBasePage.h"

#include <string>

class CFltPlanSavePage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 33;
    static constexpr int kSavedSteps = 10;

    CFltPlanSavePage();

    int Update(int key, const char* scratchpad, int pageId);

    void InitialisePage() override;
    void UpdatePage() override;

    // The file the name is saved to: <folder>/Routes/<name>.Flp.
    std::string SavePath(const char* name) const;
    // A name that stays a file name inside the Routes folder.
    static bool IsSafeName(const char* name);

private:
    // The key record's folder text when a peer program wrote one, else the company-routes folder.
    std::string SaveFolder() const;
    void Save();
    // The writer's error text in pieces of 24 characters on data lines 3 to 5.
    void ShowSaveError();

    CFltPlanAccess m_writer;
    int m_savedCountdown = 0;
    bool m_keyReleased = true;
};
