/*
 * Provides what the MCDU pages share: binding to the simulator and FMC data, line-select keys, the
 * scratchpad, messages and help texts. A page must be initialised first; this checks the pointers,
 * stores them and connects the message manager. A key press then runs through the entry table to
 * the field's type, which selects a reader for the scratchpad and the way its text or number is
 * stored in the FMC entry. The result of a key is a page id, either the current page or the one a
 * link leads to. Some state, such as the previous page id, is held once for all pages and not in
 * each page object.
 */
#include "mcdu/CMcduBasePage.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Named as the place of the error for every failed binding, whichever overload was called.
const char kInitialiseWhere[] = "CMcduBasePage::Initialise";

const char kSourceRevision[] = "%Z% KW-P-0001-02 ZZ-MCDU-001 McduBasePage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 ZZ-MCDU-001 McduBasePage.h $Revision: 1.1 $";
const char kScreenRevision[] = "%Z% KW-P-0001-02 ZZ-MCDU-002 McduScreenWriter.cpp $Revision: 1.1 $";

// The message slots and the ClearSet flags of the FMC data exist for sides 0 and 1.
constexpr int kDataSides = 2;

} // namespace

CMcduBasePage::CMcduBasePage() = default;

// The texts are copied into the page and cut to its arrays, so the caller's strings need not
// outlive the call.
CMcduBasePage::CMcduBasePage(const char* sourceRevision, const char* headerRevision)
{
    BoundedCopy(m_sourceRevision, sourceRevision, static_cast<int>(sizeof m_sourceRevision));
    BoundedCopy(m_headerRevision, headerRevision, static_cast<int>(sizeof m_headerRevision));
}

CMcduBasePage::~CMcduBasePage() = default;

McduPageData& CMcduBasePage::PageData()
{
    // A single object, created on the first call and zeroed, that all page objects share. A value
    // written by one page is seen by the next.
    static McduPageData data{};
    return data;
}

McduScreenBlock* CMcduBasePage::ScreenBlock() const
{
    // The side is tested on each use, because SetSide stores any number. Callers must expect null
    // for an unbound page or a side without a screen block.
    if (m_record == nullptr || m_side < 0 || m_side >= kDataSides) {
        return nullptr;
    }
    return &m_record->mcduFms.mcduScreens[m_side];
}

// ---- Binding ------------------------------------------------------------------

bool CMcduBasePage::CheckBinding(GenericSimSharedMemory* record, const PageBinding& binding,
                                 BindingDepth depth)
{
    if (binding.side < 0) {
        SetErrorValue(kInitialiseWhere, "Side Negative ", binding.side);
        return false;
    }
    if (binding.side >= kSideCount) {
        SetErrorValue(kInitialiseWhere, "Side Invalide ", binding.side);
        return false;
    }
    // One row for each pointer; a row counts as missing only if the requested depth needs that
    // pointer.
    struct Check
    {
        bool missing;
        const char* text;
    };
    // The comparisons rely on the depths being in ascending order: nav aids from the second depth
    // on, the other managers only at the full one. The message data has no row, since null is
    // allowed there and BindMessages replaces it.
    const Check checks[] = {
        {record == nullptr, "Shared Memory is NULL"},
        {binding.fmcData == nullptr, "FMC Shared pointer NULL"},
        {depth >= kWithNavAids && binding.navAids == nullptr, "Nav Aid Manager ptr is NULL"},
        {depth >= kWithManagers && binding.airports == nullptr, "Airport Manager ptr is NULL"},
        {depth >= kWithManagers && binding.runways == nullptr, "Runway Manager ptr is NULL"},
        {depth >= kWithManagers && binding.route == nullptr, "Route Manager ptr is NULL"},
        {depth >= kWithManagers && binding.performance == nullptr, "Performance Manager ptr is NULL"},
    };
    // The first missing pointer ends the check, so one call reports one error, and nothing has
    // been stored in the page by then.
    for (const Check& check : checks) {
        if (check.missing) {
            SetError(kInitialiseWhere, check.text);
            return false;
        }
    }
    return true;
}

// Called after CheckBinding has passed and before BindMessages, which reads the members set here.
void CMcduBasePage::BindCommon(GenericSimSharedMemory* record, int side, FmcSharedData* fmcData)
{
    m_side = side;
    m_record = record;
    m_fmcData = fmcData;
    // All keys and entries start enabled, and binding a page again enables them again.
    for (bool& flag : m_enable) {
        flag = true;
    }
}

bool CMcduBasePage::BindMessages(FmcSharedData* messageData)
{
    // Without message data of its own the page uses the FMC data, so m_fmcData must already be
    // set.
    if (m_messages.InitialiseMcduManager(m_record, messageData != nullptr ? messageData : m_fmcData, m_side)) {
        return true;
    }
    // A failed binding leaves the page without its pointers.
    m_record = nullptr;
    // The managers are cleared too, so the overloads may store them before this call and need no
    // clean-up of their own.
    m_fmcData = nullptr;
    m_navAids = nullptr;
    m_airports = nullptr;
    m_runways = nullptr;
    m_route = nullptr;
    m_performance = nullptr;
    SetError(kInitialiseWhere, "Type1 Message Init Failure");
    return false;
}

bool CMcduBasePage::Initialise(GenericSimSharedMemory* record, int side, FmcSharedData* fmcData)
{
    // The pointers this depth does not ask for are null, and CheckBinding does not look at them.
    const PageBinding binding{side, false, fmcData, nullptr, nullptr, nullptr, nullptr, nullptr};
    if (!CheckBinding(record, binding, kRecordAndData)) {
        return false;
    }
    BindCommon(record, side, fmcData);
    return BindMessages();
}

bool CMcduBasePage::Initialise(GenericSimSharedMemory* record, int side, FmcSharedData* fmcData,
                               CNavAidManager* navAids)
{
    const PageBinding binding{side, false, fmcData, navAids, nullptr, nullptr, nullptr, nullptr};
    if (!CheckBinding(record, binding, kWithNavAids)) {
        return false;
    }
    BindCommon(record, side, fmcData);
    // Stored before the messages are bound, so that a failure there clears it with the rest.
    m_navAids = navAids;
    return BindMessages();
}

bool CMcduBasePage::Initialise(GenericSimSharedMemory* record, const PageBinding& binding)
{
    if (!CheckBinding(record, binding, kWithManagers)) {
        return false;
    }
    BindCommon(record, binding.side, binding.fmcData);
    m_navAids = binding.navAids;
    m_airports = binding.airports;
    m_runways = binding.runways;
    m_route = binding.route;
    m_performance = binding.performance;
    // Ends the binding early on failure, so a page that could not be bound is not made secondary
    // either.
    if (!BindMessages(binding.messageData)) {
        return false;
    }
    if (binding.sec) {
        SetSecondary();
    }
    return true;
}

void CMcduBasePage::SetSide(int side)
{
    // Only the number changes: the message manager was given its side when the page was bound and
    // is not told here.
    m_side = side;
}

void CMcduBasePage::SetSecondary()
{
    m_sec = true;
}

// ---- The six operations of the page table ---------------------------------------

void CMcduBasePage::RegisterVersion()
{
    AddRevision(m_sourceRevision);
    AddRevision(m_headerRevision);
    McduPageData& data = PageData();
    // The flag lies in the shared page data, so the revisions of the base are added once, by the
    // first page that registers, while each page adds its own two above.
    if (!data.baseRevisionRegistered) {
        data.baseRevisionRegistered = true;
        AddRevision(kSourceRevision);
        AddRevision(kHeaderRevision);
        AddRevision(kScreenRevision);
        RegisterNumericParsersVersion();
        RegisterScratchpadReadersVersion();
        m_remember.SetInt(0);
        m_magneticVariation = 0.0;
    }
}

void CMcduBasePage::ResetPage()
{
    // The counters are shared, so resetting one page clears them for all pages.
    for (int& counter : PageData().pilotWaypointCounters) {
        counter = 0;
    }
}

void CMcduBasePage::InitialisePage() {}

void CMcduBasePage::UpdatePage() {}

void CMcduBasePage::ComputePageData() {}

// ---- Line-select keys -------------------------------------------------------------

void CMcduBasePage::ClearLskTables(LskEntry (&entryTable)[kEntryKeys], int (&linkTable)[kLinkKeys])
{
    // The empty alternative means a key without an entry, and a link of 0 means that the key leads
    // nowhere.
    for (LskEntry& entry : entryTable)
        entry = std::monostate{};
    for (int& link : linkTable)
        link = 0;
}

int CMcduBasePage::ProcessPressedLsk(int key, const LskEntry (&entryTable)[kEntryKeys],
                                     const int (&linkTable)[kLinkKeys], int pageId, bool& keyReleased)
{
    // Only the first call of a press is acted on. If key 3 is held for ten calls, the first is
    // processed and the other nine return the current page id.
    const int result = keyReleased ? ProcessLskEntryTable(key, entryTable, linkTable, pageId) : pageId;
    // Updated after the flag was used above; the other way round, a new press would cancel itself.
    keyReleased = key == 0;
    return result;
}

int CMcduBasePage::ProcessLskEntryTable(int key, const LskEntry (&entryTable)[kEntryKeys],
                                        const int (&linkTable)[kLinkKeys], int pageId)
{
    int fieldType = kFieldNone;
    int link = 0;
    // Key 0, no key pressed, takes this branch too: ProcessLskEntry uses it to allow the next
    // entry, and the field type stays none, so the page does not change.
    if (key >= 0 && key < kEntryKeys) {
        fieldType = ProcessLskEntry(key, entryTable[key]);
        link = linkTable[key];
    } else if (key >= McduKeyRecord::kSlewUp && key < kLinkKeys) {
        // The slew keys and those above have no entry, only a link, and obey the same enable flag
        // as an ordinary link.
        fieldType = kFieldLink;
        link = linkTable[key];
    } else {
        return pageId;
    }
    // The entry and the link of a key have separate enable flags, and this is the one for the
    // link.
    if (fieldType == kFieldLink && m_enable[key] && link != 0) {
        return link;
    }
    // This type ignores the link's enable flag. The entry's flag still counts, since
    // ProcessLskEntry returns no field type when that is off.
    if (fieldType == kFieldLinkAlways && link != 0) {
        return link;
    }
    return pageId;
}

// Handles the entry side of one key and returns the field type, or none when nothing was
// processed. The caller follows a link only on that result.
int CMcduBasePage::ProcessLskEntry(int key, LskEntry entry)
{
    if (key == 0) {
        m_entryHandled = false;
        return kFieldNone;
    }
    if (key < 1 || key >= kEntryKeys) {
        return kFieldNone;
    }
    // An entry already handled blocks further ones until a call with key 0 clears the mark.
    if (!m_enable[kEntryEnableBase + key] || m_entryHandled) {
        return kFieldNone;
    }
    // Keys 1 to 6 are the first column and the keys from 7 the second: key 3 is row 2, column 0,
    // and key 8 is row 1, column 1.
    const int fieldType = key <= 6 ? m_fieldTypes[key - 1][0] : m_fieldTypes[key - 7][1];
    // Set before parsing, so a rejected entry also uses up the press.
    m_entryHandled = true;
    return ParseFieldEntry(fieldType, entry);
}

namespace {

// Sets the valid byte of whatever form the entry has.
struct MarkValid
{
    void operator()(std::monostate) const {}
    // Fits each pointer form of the entry, as long as its target has the entered member.
    template <typename Entry> void operator()(Entry* entry) const
    {
        if (entry != nullptr) {
            entry->entered = true;
        }
    }
};

} // namespace

// Reads the scratchpad as the field type demands and stores it in the entry. The field type is
// returned whether or not anything was stored, so it does not tell success.
int CMcduBasePage::ParseFieldEntry(int fieldType, LskEntry entry)
{
    enum class Store
    {
        kText,
        kInteger,
        kDecimal
    };
    using Reader = bool (CMcduBasePage::*)(ScratchpadRecord&);
    struct ParsedField
    {
        int fieldType;
        Reader reader; // null: the text as typed
        Store store;
    };
    // Types that only differ in reader and storage are rows here; those with steps of their own
    // are in the switch below. A new simple type needs just a row.
    static const ParsedField kParsedFields[] = {
        {kFieldText, nullptr, Store::kText},
        {kFieldFlightLevel, &CMcduBasePage::ReadFlightLevelField, Store::kText},
        {kFieldOriginDestination, &CMcduBasePage::ReadOriginDestinationField, Store::kText},
        {kFieldInteger, &CMcduBasePage::ReadScratchpadInteger, Store::kInteger},
        {kFieldUnsigned, &CMcduBasePage::ReadScratchpadInteger, Store::kInteger},
        {kFieldSpeed, &CMcduBasePage::ReadSpeedField, Store::kInteger},
        {kFieldDecimal, &CMcduBasePage::ReadDecimalField, Store::kDecimal},
        {kFieldBlockFuel, &CMcduBasePage::ReadBlockFuelField, Store::kDecimal},
        {kFieldZfw, &CMcduBasePage::ReadZfwField, Store::kDecimal},
    };

    // Taken before a reader runs, because the readers get the scratchpad by reference and may
    // change it.
    const bool hasText = m_scratchpad.hasText;
    for (const ParsedField& field : kParsedFields) {
        if (field.fieldType != fieldType) {
            continue;
        }
        // With an empty scratchpad no parser runs: a text entry shows its own text, a number stays.
        if (!hasText && field.store != Store::kText) {
            return fieldType;
        }
        // A reader that refuses the text leaves the entry as it was.
        if (hasText && field.reader != nullptr && !(this->*field.reader)(m_scratchpad)) {
            if (fieldType == kFieldOriginDestination) {
                SendHelpMessage("Origin/Destination entry expected to be XXXX/XXXX, EG KIAD/EDDM");
            }
            return fieldType;
        }
        switch (field.store) {
        case Store::kText:
            // The result is null when the entry has another form, so a text field tied to a number
            // entry stores nothing.
            if (auto* text = std::get_if<FmcTextEntry*>(&entry)) {
                UpdateFmcSharedText(*text);
            } else if (auto* number = std::get_if<FmcFlightNumberEntry*>(&entry)) {
                UpdateFmcSharedText(*number);
            }
            break;
        case Store::kInteger:
            if (auto* integer = std::get_if<FmcIntEntry*>(&entry)) {
                UpdateFmcSharedInt(*integer);
            }
            break;
        case Store::kDecimal:
            if (auto* value = std::get_if<FmcValueEntry*>(&entry)) {
                UpdateFmcSharedInterface(*value);
            } else if (auto* decimal = std::get_if<FmcDoubleEntry*>(&entry)) {
                UpdateFmcSharedInterface(*decimal);
            } else {
                // An entry of the wrong form is passed on as null, so that the store step reports
                // an invalid pointer instead of passing over it in silence.
                UpdateFmcSharedInterface(static_cast<FmcDoubleEntry*>(nullptr));
            }
            break;
        }
        return fieldType;
    }

    switch (fieldType) {
    case kFieldIdent:
        if (auto* text = std::get_if<FmcTextEntry*>(&entry); text != nullptr && *text != nullptr) {
            // With nothing typed, an ident already entered is shown in the scratchpad instead of
            // being looked up.
            if ((*text)->entered && !hasText) {
                SetScratchpadMessage((*text)->text);
            } else if (IsIdentInDataBase(m_scratchpad)) {
                UpdateFmcSharedText(*text);
            }
        }
        break;
    case kFieldSelect:
        // A selection takes no text; pressing the key marks the entry as entered, whatever its
        // form.
        std::visit(MarkValid{}, entry);
        break;
    case kFieldTemperature:
        if (auto* integer = std::get_if<FmcIntEntry*>(&entry); integer != nullptr && *integer != nullptr) {
            int temperature = 0;
            // The value is parsed into a local first, so text that is no temperature changes
            // neither the scratchpad nor the entry.
            if (hasText && GetTemp(m_scratchpad.text, temperature)) {
                m_scratchpad.integerValue = temperature;
                (*integer)->value = temperature;
                (*integer)->entered = true;
            }
        }
        break;
    // Links and empty fields store nothing here; their type goes back to the caller, which follows
    // the link.
    default:
        break;
    }
    return fieldType;
}

bool CMcduBasePage::IsKey6LEntryEnabled(int key) const
{
    // The key number must match as well, so a page can ask on every call and gets true only while
    // 6L is pressed. IsKey6REntryEnabled does the same with 12, the sixth key of the second
    // column.
    return key == 6 && m_enable[kEntryEnableBase + 6];
}

bool CMcduBasePage::IsKey6REntryEnabled(int key) const
{
    return key == 12 && m_enable[kEntryEnableBase + 12];
}

// ---- Scratchpad ---------------------------------------------------------------------

void CMcduBasePage::SetScratchpad(const char* text)
{
    // Null is taken as an empty text. The last byte of the record is kept out of the copy.
    CopyTextN(m_scratchpad.text, text ? text : "", static_cast<int>(ScratchpadRecord::kTextSize) - 1);
    m_scratchpad.hasText = m_scratchpad.text[0] != '\0';
    // The numbers are cleared with each new text, so that a value parsed from an earlier one
    // cannot be stored by mistake.
    m_scratchpad.decimalValue = 0.0;
    m_scratchpad.integerValue = 0;
}

void CMcduBasePage::ClearScratchpad()
{
    // The flag exists only for the data sides of a bound page, but the scratchpad itself is
    // cleared in any case.
    if (m_fmcData != nullptr && m_side >= 0 && m_side < kDataSides) {
        m_fmcData->ClearSet[m_side] = false;
    }
    m_scratchpad = ScratchpadRecord{};
}

bool CMcduBasePage::IsScratchpadClr() const
{
    // The whole text must match: CLR with anything before or after it is an ordinary entry.
    return std::strcmp(m_scratchpad.text, "CLR") == 0;
}

// ---- Storing entries ------------------------------------------------------------------

namespace {

// A text entry takes the scratchpad; with an empty scratchpad its own text is shown instead.
template <typename Entry, typename Show>
bool StoreText(Entry* entry, const ScratchpadRecord& scratchpad, Show show)
{
    if (entry == nullptr) {
        return false;
    }
    // Showing the old text is not storing: the result is false and the entry keeps its flags.
    if (!scratchpad.hasText) {
        if (entry->text[0] != '\0') {
            show(entry->text);
        }
        return false;
    }
    // The limit comes from the entry's own array, so text and flight number entries of different
    // sizes can share this template.
    CopyTextN(entry->text, scratchpad.text, static_cast<int>(sizeof entry->text) - 1);
    entry->entered = true;
    entry->changed = true;
    return true;
}

template <typename Entry>
bool StoreDecimal(Entry* entry, const ScratchpadRecord& scratchpad, KW_ErrorReport& errors)
{
    // Unlike in StoreText, a null entry is reported as an error here, even when the scratchpad is
    // empty.
    if (entry == nullptr) {
        errors.SetError("CMcduBasePage::UpdateFmcSharedInterface", "Argument invalid Pointer");
        return false;
    }
    if (!scratchpad.hasText) {
        return false;
    }
    entry->value = scratchpad.decimalValue;
    entry->entered = true;
    // Tested at compile time, so entry types without a changed member can use the same template.
    if constexpr (requires { entry->changed; }) {
        entry->changed = true;
    }
    return true;
}

} // namespace

bool CMcduBasePage::UpdateFmcSharedText(FmcTextEntry* entry)
{
    return StoreText(entry, m_scratchpad, [this](const char* text) { SetScratchpadMessage(text); });
}

bool CMcduBasePage::UpdateFmcSharedText(FmcFlightNumberEntry* entry)
{
    return StoreText(entry, m_scratchpad, [this](const char* text) { SetScratchpadMessage(text); });
}

bool CMcduBasePage::UpdateFmcSharedInt(FmcIntEntry* entry)
{
    if (entry == nullptr || !m_scratchpad.hasText) {
        return false;
    }
    // The number is the one a reader left in the scratchpad; the text is not parsed again here.
    entry->value = m_scratchpad.integerValue;
    entry->entered = true;
    entry->changed = true;
    return true;
}

bool CMcduBasePage::UpdateFmcSharedInterface(FmcDoubleEntry* entry)
{
    // The page passes itself as the error report, so the error is recorded on the page.
    return StoreDecimal(entry, m_scratchpad, *this);
}

bool CMcduBasePage::UpdateFmcSharedInterface(FmcValueEntry* entry)
{
    return StoreDecimal(entry, m_scratchpad, *this);
}

// ---- Messages -----------------------------------------------------------------------------

void CMcduBasePage::ShowFormatError()
{
    m_messages.SetMessage("FORMAT ERROR", 0);
}

void CMcduBasePage::ShowNotAllowed()
{
    m_messages.SetMessage("NOT ALLOWED", 0);
}

void CMcduBasePage::SetScratchpadMessage(const char* text)
{
    m_messages.SetMessage(text);
}

void CMcduBasePage::ShowMessage(const char* text, int colour)
{
    m_messages.SetMessage(text, colour);
}

void CMcduBasePage::ResetMessage()
{
    m_messages.ReSetMessage();
}

void CMcduBasePage::ShowNotInDataBase(const char* ident)
{
    // The buffer holds one visible screen line and its terminator, so a long ident cuts the end of
    // the message and does not run over.
    char text[McduScreenBlock::kVisibleColumns + 1] = {};
    BoundedFormat(text, static_cast<int>(sizeof text), "%s NOT IN DATA BASE", ident ? ident : "");
    SetScratchpadMessage(text);
    // Besides the message, this sets the second annunciator word of the page's own side.
    SetAnnunciator(1, 1);
}

// ---- Lights and flags ----------------------------------------------------------------------

void CMcduBasePage::SetAnnunciator(int word, int value)
{
    McduScreenBlock* block = ScreenBlock();
    // There are two words, 0 and 1. Any other number, or a page without a screen block, is
    // ignored.
    if (block != nullptr && (word == 0 || word == 1)) {
        block->annunciators[word] = value;
    }
}

void CMcduBasePage::ClearAnnunciator(int word)
{
    SetAnnunciator(word, 0);
}

void CMcduBasePage::SetMcduDisplayFlag(int side, int value)
{
    // The side is an argument and not the page's own, so a page can set the flag of either screen.
    if (m_record != nullptr && side >= 0 && side < kDataSides) {
        // Only the low byte is kept: 256 would be stored as 0.
        m_record->mcduFms.mcduScreens[side].busy = static_cast<std::uint8_t>(value);
    }
}

void CMcduBasePage::SetPreviousPageId(int id)
{
    // Kept in the shared page data, so that the page opened next can read which one came before
    // it.
    PageData().previousPageId = id;
}

int CMcduBasePage::GetPreviousPageId()
{
    return PageData().previousPageId;
}

// ---- Log and help texts ---------------------------------------------------------------------

void CMcduBasePage::LogMessage(const char* text)
{
    if (text != nullptr) {
        m_log.WriteLine(text);
    }
}

void CMcduBasePage::LogMessagef(const char* format, ...)
{
    if (format == nullptr) {
        return;
    }
    // A longer text is cut to kFormatSize characters.
    char text[kFormatSize + 1];
    va_list arguments;
    va_start(arguments, format);
    BoundedFormatV(text, static_cast<int>(sizeof text), format, arguments);
    va_end(arguments);
    LogMessage(text);
}

void CMcduBasePage::SendHelpMessage(const char* text)
{
    // Without a text, FMC data or a help block the message is dropped, and it is not logged
    // either.
    if (text == nullptr || m_fmcData == nullptr || m_fmcData->HelpText == nullptr) {
        return;
    }
    FmcHelpText& help = *m_fmcData->HelpText;
    CopyTextN(help.text, text, kHelpTextSize);
    // Set after the text has been copied, so the flag does not go up over the old text.
    help.shown = true;
    LogMessage(text);
}

void CMcduBasePage::SendHelpMessagef(const char* format, ...)
{
    if (format == nullptr) {
        return;
    }
    char text[kFormatSize + 1];
    va_list arguments;
    va_start(arguments, format);
    BoundedFormatV(text, static_cast<int>(sizeof text), format, arguments);
    va_end(arguments);
    // The formatted text takes the normal path, so it is cut again to the size of the help text
    // and also written to the log.
    SendHelpMessage(text);
}
