/*
 * Takes a plan name and a save request from the line keys and writes the active plan to a file.
 * The key table points straight at the name and request fields in the shared FMC data, and
 * ProcessLskEntryTable runs after the page is drawn, so a request made in one step is carried out
 * by UpdatePage in the next. Save then checks the name, builds the path, calls the writer and
 * clears the request, except after a failed write.
 */
#include "mcdu/pages/CFltPlanSavePage.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/pages/McduPageText.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-019 FltPlanSavePage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-019 FltPlanSavePage.h $Revision: 1.1 $";

using namespace McduLineKeys;
constexpr int kNameWidth = 12;
constexpr int kErrorRows = 3;
constexpr int kErrorPiece = 24;

} // namespace

CFltPlanSavePage::CFltPlanSavePage() : CMcduBasePage(kRevision, kHeaderRevision)
{
    m_fieldTypes[0][0] = kFieldText;
    m_fieldTypes[1][0] = kFieldSelect;
}

void CFltPlanSavePage::InitialisePage()
{
    ClearLskTables(m_entryTable, m_linkTable);
    m_entryTable[k1L] = &m_fmcData->SavePlanName;
    m_entryTable[k2L] = &m_fmcData->SavePlanRequest;
    m_initialised = true;
}

int CFltPlanSavePage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    if (!m_initialised) {
        InitialisePage();
        // 2L stays shut until UpdatePage has seen an entered name.
        m_enable[kEntryEnableBase + k2L] = false;
    }
    SendTitle(McduText("FLT PLAN SAVE", McduScreenBlock::kWhite, true, 0, 0));
    SendLines(kMcduBlankLines, McduScreenBlock::kWhite);
    UpdatePage();
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    int result = pageId;
    // A key counts only after a step without one, so a key held over several steps acts once.
    if (m_keyReleased)
        result = ProcessLskEntryTable(key, m_entryTable, m_linkTable, pageId);
    m_keyReleased = key == McduKeyRecord::kNoKey;
    return result;
}

void CFltPlanSavePage::UpdatePage()
{
    FmcSharedData& d = *m_fmcData;
    McduTextRecord name = McduText("", McduScreenBlock::kYellow, true, 0, 0);
    ShowTextEntry(d.SavePlanName, name, kNameWidth);
    if (d.SavePlanName.entered) {
        SendText(McduText("<", McduScreenBlock::kWhite, true, 1, 0));
        SendText(McduText("SAVE FLIGHT PLAN", McduScreenBlock::kGreen, true, 1, 1));
    }
    m_enable[kEntryEnableBase + k2L] = d.SavePlanName.entered;
    if (d.SavePlanRequest.entered)
        Save();
    // Save sets the count to 10 earlier in this same call, so the message appears in the step of
    // the save and in the nine after it.
    if (m_savedCountdown > 0) {
        SendText(McduText("FLIGHT PLAN SAVED", McduScreenBlock::kCyan, false, 4, 5));
        --m_savedCountdown;
    }
}

// SavePath pastes the name into the path unchanged, so a separator would move the file: AB/CD
// would land in a folder AB under Routes.
bool CFltPlanSavePage::IsSafeName(const char* name)
{
    return name != nullptr && name[0] != '\0' && std::strcmp(name, "..") != 0 &&
           std::strchr(name, '/') == nullptr && std::strchr(name, '\\') == nullptr;
}

std::string CFltPlanSavePage::SaveFolder() const
{
    if (m_record == nullptr)
        return "";
    if (m_side >= 0 && m_side < 2) {
        const McduKeyRecord& keys = m_record->panels.mcduKeys[m_side];
        // The length is bounded by the field size, so text that fills the field without a
        // terminator is still read correctly.
        const std::size_t length = strnlen(keys.folderText, sizeof keys.folderText);
        if (length > 0)
            return std::string(keys.folderText, length);
    }
    return std::string(m_record->paths.companyRoutes,
                       strnlen(m_record->paths.companyRoutes, sizeof m_record->paths.companyRoutes));
}

std::string CFltPlanSavePage::SavePath(const char* name) const
{
    return SaveFolder() + "/Routes/" + name + ".Flp";
}

void CFltPlanSavePage::Save()
{
    FmcSharedData& d = *m_fmcData;
    // One zeroed byte more than the field keeps the copy terminated even when the name fills it.
    char name[sizeof d.SavePlanName.text + 1] = {};
    std::memcpy(name, d.SavePlanName.text, sizeof d.SavePlanName.text);
    if (!IsSafeName(name)) {
        ShowFormatError();
        // Only the request is dropped, so the name stays on its line; with the request left set,
        // the format error would come up again at every step.
        d.SavePlanRequest.entered = false;
        return;
    }
    SetMcduDisplayFlag(m_side, 1);
    const std::string path = SavePath(name);
    // The folder is made when missing; a folder that cannot be made fails the write below.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (m_writer.SaveFlightPlan(path.c_str(), m_route)) {
        m_savedCountdown = kSavedSteps;
        LogMessage(m_writer.GetErrorText());
        d.SavePlanRequest.entered = false;
        d.SavePlanName.entered = false;
    } else {
        ShowSaveError();
    }
    SetMcduDisplayFlag(m_side, 0);
}

void CFltPlanSavePage::ShowSaveError()
{
    const char* text = m_writer.GetErrorText();
    const std::size_t length = std::strlen(text);
    for (int row = 0; row < kErrorRows; ++row) {
        const std::size_t start = static_cast<std::size_t>(row * kErrorPiece);
        // Stopping here also keeps length - start from wrapping round, as both are unsigned. A
        // text of 50 characters gives pieces of 24, 24 and 2; anything past 72 is not shown.
        if (start >= length)
            break;
        char piece[kErrorPiece + 1] = {};
        std::memcpy(piece, text + start, std::min<std::size_t>(kErrorPiece, length - start));
        // A screen cell holds no control character: the line feed shows as a blank.
        for (char& c : piece)
            if (c == '\n' || c == '\r')
                c = ' ';
        SendText(McduText(piece, McduScreenBlock::kCyan, true, 2 + row, 0));
    }
}
