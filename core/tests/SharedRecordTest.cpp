/*
 * Exercises a named shared memory record as several programs use it: creating, attaching,
 * counting, refusing, replacing stale blocks and removing what is left. The test process attaches
 * through KW_P_0001_02_Shm, and separate processes run by HelperProcess play the other programs,
 * reporting what they see as printed lines. Reading such a line also keeps the processes in step,
 * since the helper prints "ready" after it has written its banner feed. BaseSharedMemory is used
 * directly where a test needs a block that KW_P_0001_02_Shm would not make, or a view that leaves
 * the attach count alone.
 */
#include "testsupport/HelperProcess.h"

#include "core/BaseSharedMemory.h"
#include "core/KW_P_0001_02_Shm.h"
#include "core/SharedRecordName.h"
#include "core/TextFunctions.h"
#include "platform/NamedSharedMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

const std::string kHelper = std::string(ZZ_TEST_HELPERS) + "/SharedRecord_helper";
// The text as GetError gives it, with line feeds; the helper prints the same text with "|" in
// their place, so that it stays one line.
const char* const kMismatchText =
    "KW_P_0001_02_Shm::KW_P_0001_02_Shm\nShared Memory Version Mismatch\nPlease rebuild software";

// A record name of this test process alone.
std::string UniqueName(const char* what)
{
    // The process id keeps parallel test runs apart, and the suffix keeps the tests of one run
    // apart. The leading slash also lets the file checks below append the name straight to
    // "/dev/shm".
    return "/zz_test_" + std::to_string(getpid()) + "_" + what;
}

// Tells whether the name can be opened, not whether a program still uses the block: the block of a
// killed creator counts as existing too.
bool BlockExists(const std::string& name)
{
    int handle = -1;
    const bool exists = OpenSharedMemory(name.c_str(), &handle) == 0;
    CloseSharedMemory(handle);
    return exists;
}

// Looks at the lock file beside the block without taking the lock, so the check does not disturb
// what it observes.
bool GateFileExists(const std::string& name)
{
    return std::filesystem::exists("/dev/shm" + name + ".lock");
}

// A record written by another program directly, held in use as a live program would.
class ForeignRecord
{
public:
    // The version text must be shorter than versionText, because it is copied without its
    // terminator and relies on the zero fill for the NUL behind it.
    ForeignRecord(const std::string& name, const char* version)
    {
        m_block.SetName(name.c_str());
        m_block.SetSize(sizeof(GenericSimSharedMemory));
        // The chain stops at the first step that fails, and Ok() reports the outcome. HoldInUse is
        // what makes the block count as live; without it an attaching program would replace it as
        // stale instead of refusing its version.
        m_ok = m_block.LockGate() && m_block.Create() && m_block.HoldInUse();
        m_block.UnlockGate(false);
        if (m_ok) {
            m_block.ZeroFill(sizeof(GenericSimSharedMemory));
            // One attached program, this one. The tests read the count again later to see that a
            // refused program did not add itself.
            Record()->attachCount = 1;
            std::memcpy(Record()->versionText, version, std::strlen(version));
        }
    }
    // Takes the gate again so that giving up the hold, unmapping and removing the name happen as
    // one step for programs that wait at the gate.
    ~ForeignRecord()
    {
        m_block.LockGate();
        m_block.ReleaseInUse();
        m_block.Close();
        m_block.RemoveName();
        m_block.UnlockGate(true);
    }
    bool Ok() const { return m_ok; }
    // Usable after Ok() has returned true; without a mapped block there is no view to return.
    GenericSimSharedMemory* Record() { return static_cast<GenericSimSharedMemory*>(m_block.GetView()); }

private:
    BaseSharedMemory m_block;
    bool m_ok = false;
};

} // namespace

TEST(SharedRecord, the_first_program_creates_a_zeroed_stamped_record)
{
    const std::string name = UniqueName("create");
    // Made on the heap so that the test can detach in the middle of its body and then look at what
    // remains.
    auto* shm = new KW_P_0001_02_Shm(name.c_str());
    ASSERT_TRUE(shm->IsAttached()) << shm->GetError();
    GenericSimSharedMemory* record = shm->GetRecord();
    ASSERT_EQ(record, shm->GetView());
    EXPECT_EQ(shm->GetAttachCount(), 1);

    // The version text, 23 NUL bytes up to +63, then zero everywhere except the
    // attach count and the self-pointer slots.
    const auto* bytes = reinterpret_cast<const unsigned char*>(record);
    // The text is 41 characters long with its leading space. Its NUL is not compared here, but
    // falls into the loop below, which starts at byte 41.
    EXPECT_EQ(std::memcmp(bytes, " KW_P_0001_02_genericSim $Revision: 5.1.1", 41), 0);
    std::size_t nonZero = 0;
    for (std::size_t i = 41; i < sizeof(GenericSimSharedMemory); ++i) {
        // Both exempt ranges are half open: they begin at the field and end just before the
        // reserved area that follows it, so the reserved bytes are still checked.
        const bool header = i >= offsetof(GenericSimSharedMemory, selfPointers) &&
                            i < offsetof(GenericSimSharedMemory, reserved_2048);
        const bool count = i >= offsetof(GenericSimSharedMemory, attachCount) &&
                           i < offsetof(GenericSimSharedMemory, reserved_104568);
        if (!header && !count && bytes[i] != 0) {
            ++nonZero;
        }
    }
    EXPECT_EQ(nonZero, 0u);
    // The slots are 32 bits wide and hold the low half of a 64-bit address, so the expected
    // address is cut down in the same way before comparing.
    EXPECT_EQ(record->selfPointers[0], static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(record)));
    EXPECT_EQ(record->selfPointers[1],
              static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&record->aircraftState)));
    EXPECT_EQ(record->selfPointers[9],
              static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&record->auxiliary)));
    // Slot 8 stays zero, unlike its neighbour slot 9.
    EXPECT_EQ(record->selfPointers[8], 0u);

    // A second program attaches, sees this one's writes, counts itself and detaches.
    record->banner.progress = 5;
    BoundedCopy(record->banner.statusText, "from the creator", sizeof(record->banner.statusText));
    {
        HelperProcess helper(kHelper, {name});
        ASSERT_TRUE(helper.Started());
        EXPECT_EQ(helper.ReadLine(), "attached=1 count=2 progress=5 status=from the creator");
        // The helper writes its banner after printing its line, and detaches when main returns.
        // Waiting for its end therefore makes the count and banner checks below certain.
        EXPECT_EQ(helper.Wait(), 0);
    }
    EXPECT_EQ(shm->GetAttachCount(), 1);
    EXPECT_STREQ(record->banner.statusText, "written by the helper");
    EXPECT_EQ(record->banner.progress, 77);

    // The last detach removes the block and its lock file.
    delete shm;
    EXPECT_FALSE(BlockExists(name));
    EXPECT_FALSE(GateFileExists(name));
}

TEST(SharedRecord, a_later_program_attaches_and_the_last_to_detach_removes_the_block)
{
    const std::string name = UniqueName("attach");
    HelperProcess creator(kHelper, {name, "hold"});
    ASSERT_TRUE(creator.Started());
    EXPECT_EQ(creator.ReadLine(), "attached=1 count=1 progress=0 status=");
    // Printed after the helper has stored progress 77 and its status text, so from here on a
    // program that attaches must find them.
    EXPECT_EQ(creator.ReadLine(), "ready");

    // Maps the block without counting itself, so the attach counts expected below are 2 and 1, not
    // 3 and 2.
    BaseSharedMemory observer;
    observer.SetName(name.c_str());
    observer.SetSize(sizeof(GenericSimSharedMemory));
    ASSERT_TRUE(observer.Open()) << observer.GetError();
    auto* seen = static_cast<GenericSimSharedMemory*>(observer.GetView());
    {
        KW_P_0001_02_Shm shm(name.c_str());
        ASSERT_TRUE(shm.IsAttached()) << shm.GetError();
        EXPECT_EQ(shm.GetAttachCount(), 2);
        EXPECT_EQ(shm.GetRecord()->banner.progress, 77);
        EXPECT_STREQ(shm.GetRecord()->banner.statusText, "written by the helper");
        EXPECT_EQ(std::memcmp(shm.GetRecord()->versionText, GetGenericSimVersion(), 41), 0);
    }
    // This program detached while the creator remains: one less, block kept.
    EXPECT_EQ(seen->attachCount, 1);
    EXPECT_TRUE(BlockExists(name));

    // The end of its input breaks the helper's read loop; main then returns and the record is
    // detached in the ordinary way.
    creator.CloseInput();
    EXPECT_EQ(creator.Wait(), 0);
    // Removing the name does not take away existing mappings, so the observer can still read the
    // final count through its own view until it closes.
    EXPECT_EQ(seen->attachCount, 0);
    EXPECT_FALSE(BlockExists(name));
    observer.Close();
}

TEST(SharedRecord, a_record_of_another_version_is_refused_and_left_alone)
{
    const std::string name = UniqueName("version");
    const std::string older(
        GenericSimVersionOf("%Z% KW_P_0001_02 KW1010 KW_P_0001_02_genericSim $Revision: 5.0.2"));
    ForeignRecord foreign(name, older.c_str());
    ASSERT_TRUE(foreign.Ok());
    {
        HelperProcess helper(kHelper, {name});
        EXPECT_EQ(helper.ReadLine(),
                  "attached=0 error=KW_P_0001_02_Shm::KW_P_0001_02_Shm|Shared Memory Version Mismatch|Please "
                  "rebuild software");
        // The helper exits with 0 after a refusal as well; the refusal itself shows in the printed
        // line.
        EXPECT_EQ(helper.Wait(), 0);
    }
    // The refused helper has neither counted itself (it would be 2) nor written its feed (progress
    // would be 77).
    EXPECT_EQ(foreign.Record()->attachCount, 1);
    EXPECT_EQ(foreign.Record()->banner.progress, 0);
}

TEST(SharedRecord, the_version_text_must_end_where_this_programs_ends)
{
    const std::string name = UniqueName("longer");
    // Begins with the complete text of this program and goes on, as 5.1.1 does in 5.1.1.7.
    // Comparing just the length of the own text would accept it.
    const std::string longer = std::string(GetGenericSimVersion()) + ".7";
    ForeignRecord foreign(name, longer.c_str());
    ASSERT_TRUE(foreign.Ok());
    {
        KW_P_0001_02_Shm shm(name.c_str());
        EXPECT_FALSE(shm.IsAttached());
        EXPECT_FALSE(shm.CheckVersion());
        EXPECT_EQ(shm.GetRecord(), nullptr);
        EXPECT_STREQ(shm.GetError(), kMismatchText);
    }
    EXPECT_EQ(foreign.Record()->attachCount, 1);
}

TEST(SharedRecord, a_block_left_by_a_killed_creator_is_replaced_by_a_fresh_one)
{
    const std::string name = UniqueName("stale");
    {
        // The helper kills itself after writing its banner, so its detach does not run and the
        // block stays behind with count 1 and progress 77.
        HelperProcess crashed(kHelper, {name, "crash"});
        EXPECT_EQ(crashed.ReadLine(), "attached=1 count=1 progress=0 status=");
        const int status = crashed.Wait();
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
    }
    ASSERT_TRUE(BlockExists(name)); // the name outlives the killed creator

    {
        KW_P_0001_02_Shm shm(name.c_str());
        ASSERT_TRUE(shm.IsAttached()) << shm.GetError();
        // Joining the old block would give count 2 and progress 77. Count 1, progress 0 and an
        // empty status show that a new block was made.
        EXPECT_EQ(shm.GetAttachCount(), 1);
        EXPECT_EQ(shm.GetRecord()->banner.progress, 0);
        EXPECT_EQ(shm.GetRecord()->banner.statusText[0], '\0');
    }
    EXPECT_FALSE(BlockExists(name));
}

TEST(SharedRecord, a_stale_block_of_another_version_is_replaced_too)
{
    const std::string name = UniqueName("stale_version");
    {
        BaseSharedMemory dead;
        dead.SetName(name.c_str());
        dead.SetSize(sizeof(GenericSimSharedMemory));
        ASSERT_TRUE(dead.Create());
        // Thirteen characters without a terminator, enough to differ from this program's version
        // text. On a live block that would mean a refusal; here nobody holds the block, so it is
        // replaced.
        std::memcpy(dead.GetView(), " older layout", 13);
        dead.Close(); // no program holds it in use any more
    }
    KW_P_0001_02_Shm shm(name.c_str());
    ASSERT_TRUE(shm.IsAttached()) << shm.GetError();
    EXPECT_EQ(shm.GetAttachCount(), 1);
}

TEST(SharedRecord, the_last_detach_after_an_inconsistent_count_still_removes_the_block)
{
    const std::string name = UniqueName("zero");
    {
        KW_P_0001_02_Shm shm(name.c_str());
        ASSERT_TRUE(shm.IsAttached());
        // Zero although this program is attached, so the detach cannot count down from one to
        // zero. The block must go all the same.
        shm.GetRecord()->attachCount = 0;
    }
    EXPECT_FALSE(BlockExists(name));
}

TEST(SharedRecord, an_unusable_name_is_refused_with_the_system_text)
{
    KW_P_0001_02_Shm shm("/not/a/plain/name");
    EXPECT_FALSE(shm.IsAttached());
    EXPECT_EQ(shm.GetRecord(), nullptr);
    EXPECT_STREQ(shm.GetError(), "KW_P_0001_02_Shm::KW_P_0001_02_Shm\nInvalid argument");
}

// Each failing step leaves its own label and the errno value in the error text: 2 for a missing
// name, 17 for a name that exists, 22 for an invalid argument.
TEST(BaseSharedMemory, steps_report_the_system_error_code)
{
    BaseSharedMemory block;
    block.SetName(UniqueName("missing").c_str());
    block.SetSize(64);
    EXPECT_FALSE(block.Open());
    EXPECT_EQ(block.GetView(), nullptr);
    EXPECT_STREQ(block.GetError(), "OpenFileMapping (Code: 2)");

    ASSERT_TRUE(block.Create());
    BaseSharedMemory second;
    second.SetName(block.GetName());
    second.SetSize(64);
    // Create refuses a name that is already taken rather than opening the block behind it; opening
    // is a separate step.
    EXPECT_FALSE(second.Create());
    EXPECT_STREQ(second.GetError(), "Creating Shared memory (Code: 17)");

    // A block smaller than the view asked for is not mapped (its pages would fault).
    second.SetSize(4096 * 2);
    EXPECT_FALSE(second.Open());
    EXPECT_STREQ(second.GetError(), "MapViewOfFile (Code: 22)");

    // Closing leaves the name in place, so it has to be removed separately, or the block would
    // outlive the test.
    block.Close();
    EXPECT_TRUE(block.RemoveName());
}

TEST(BaseSharedMemory, zero_fill_of_no_bytes_writes_nothing)
{
    BaseSharedMemory block;
    block.SetName(UniqueName("fill").c_str());
    block.SetSize(64);
    EXPECT_FALSE(block.ZeroFill(8)); // no view yet
    ASSERT_TRUE(block.Create());
    auto* bytes = static_cast<unsigned char*>(block.GetView());
    // A pattern other than zero, so that a byte shows whether ZeroFill has reached it.
    std::memset(bytes, 0xAA, 64);
    EXPECT_FALSE(block.ZeroFill(0));
    EXPECT_EQ(bytes[0], 0xAA);
    // Bytes 0 to 7 are cleared and byte 8 keeps the pattern, which fixes the exact end of the
    // fill.
    EXPECT_TRUE(block.ZeroFill(8));
    EXPECT_EQ(bytes[7], 0);
    EXPECT_EQ(bytes[8], 0xAA);
    EXPECT_TRUE(block.ZeroFill(1000)); // bounded by the block
    EXPECT_EQ(bytes[63], 0);
    block.Close();
    block.RemoveName();
}

TEST(SharedRecordName, comes_from_the_environment_when_set)
{
    const char* saved = std::getenv("ZZ_SHM_NAME");
    // Copied at once, because the changes to the environment below may invalidate the pointer that
    // getenv returned.
    const std::string keep = saved ? saved : "";

    unsetenv("ZZ_SHM_NAME");
    EXPECT_STREQ(SharedRecordName(), "/GenericSimSharedMemory");
    // A variable that is set but empty counts as unset and gives the default name.
    setenv("ZZ_SHM_NAME", "", 1);
    EXPECT_STREQ(SharedRecordName(), "/GenericSimSharedMemory");
    setenv("ZZ_SHM_NAME", "/zz_run_7", 1);
    EXPECT_STREQ(SharedRecordName(), "/zz_run_7");
    // A missing leading slash is added, while a name that has one, as above, is taken unchanged.
    setenv("ZZ_SHM_NAME", "zz_run_8", 1);
    EXPECT_STREQ(SharedRecordName(), "/zz_run_8");
    setenv("ZZ_SHM_NAME", std::string(100, 'x').c_str(), 1);
    // A name of 100 characters is cut, not refused; the result is 62 characters long.
    EXPECT_EQ(std::strlen(SharedRecordName()), 62u);

    // Set and unset are restored differently, since setting an empty text would leave behind a
    // variable that was not there before.
    if (saved) {
        setenv("ZZ_SHM_NAME", keep.c_str(), 1);
    } else {
        unsetenv("ZZ_SHM_NAME");
    }
}

namespace {

bool OwnerFileExists(const std::string& name)
{
    return std::filesystem::exists("/dev/shm" + name + ".owner");
}

// The block, its lock file and the owner file must be gone together; one of them left over makes
// this false.
bool NothingLeft(const std::string& name)
{
    return !BlockExists(name) && !GateFileExists(name) && !OwnerFileExists(name);
}

// A helper attached and holding the record until told otherwise.
std::unique_ptr<HelperProcess> StartHolder(const std::string& name, bool owner, const std::string& expected)
{
    std::vector<std::string> arguments{name, "hold"};
    if (owner) {
        arguments.push_back("owner");
    }
    auto helper = std::make_unique<HelperProcess>(kHelper, arguments);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(helper->Started());
    EXPECT_EQ(helper->ReadLine(), expected);
    // After "ready" the banner feed is in the record, so a holder started next finds progress 77
    // and must be given that in its expected line.
    EXPECT_EQ(helper->ReadLine(), "ready");
    return helper;
}

// One question brings one answer line, so the two stay paired. The helper knows "owner" and
// "count"; another text would make it detach and end.
std::string Ask(HelperProcess& helper, const char* question)
{
    helper.WriteLine(question);
    return helper.ReadLine();
}

} // namespace

TEST(SharedRecordOwner, a_second_owner_is_refused_while_the_first_lives_and_changes_nothing)
{
    const std::string name = UniqueName("two_owners");
    auto first = StartHolder(name, true, "attached=1 count=1 progress=0 status=");
    {
        KW_P_0001_02_Shm second(name.c_str(), KW_P_0001_02_Shm::Role::Owner);
        EXPECT_FALSE(second.IsAttached());
        EXPECT_TRUE(second.IsHeldByLiveOwner());
        EXPECT_EQ(second.GetRecord(), nullptr);
        const std::string error = second.GetError();
        // rfind with position 0 tests whether the text starts with this prefix.
        EXPECT_EQ(error.rfind("KW_P_0001_02_Shm::KW_P_0001_02_Shm\n", 0), 0u) << error;
        EXPECT_NE(error.find("The shared record " + name + " belongs to a trainer that is running"),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find("ZZ_SHM_NAME"), std::string::npos) << error;
    }
    EXPECT_TRUE(OwnerFileExists(name)); // the first owner's, untouched
    // Still one: the refused owner did not add itself to the record.
    EXPECT_EQ(Ask(*first, "count"), "count=1");

    // Peers attach as before, and see the owner alive.
    {
        KW_P_0001_02_Shm peer(name.c_str());
        ASSERT_TRUE(peer.IsAttached()) << peer.GetError();
        EXPECT_EQ(peer.GetAttachCount(), 2);
        EXPECT_EQ(peer.GetRecord()->banner.progress, 77);
        EXPECT_TRUE(peer.IsOwnerAlive());
    }
    // The peer has detached at the end of its block, so the owner is the last program here and its
    // end must clear everything.
    first->CloseInput();
    EXPECT_EQ(first->Wait(), 0);
    EXPECT_TRUE(NothingLeft(name));

    // Once the first has ended a new owner starts as usual.
    KW_P_0001_02_Shm next(name.c_str(), KW_P_0001_02_Shm::Role::Owner);
    EXPECT_TRUE(next.IsAttached()) << next.GetError();
    EXPECT_EQ(next.GetAttachCount(), 1);
}

TEST(SharedRecordOwner, an_owner_that_died_is_not_inherited_whatever_peers_still_hold_its_record)
{
    const std::string name = UniqueName("dead_owner");
    auto owner = StartHolder(name, true, "attached=1 count=1 progress=0 status=");
    auto banner = StartHolder(name, false, "attached=1 count=2 progress=77 status=written by the helper");
    EXPECT_EQ(Ask(*banner, "owner"), "owner=1");

    const int status = owner->Kill();
    ASSERT_TRUE(WIFSIGNALED(status));
    // The peer notices the death from outside, as the killed owner had no chance to write anything
    // into the record.
    EXPECT_EQ(Ask(*banner, "owner"), "owner=0");
    ASSERT_TRUE(BlockExists(name)); // held by the banner alone
    {
        // The next owner gets a fresh record of its own; the old banner keeps the old one.
        KW_P_0001_02_Shm next(name.c_str(), KW_P_0001_02_Shm::Role::Owner);
        ASSERT_TRUE(next.IsAttached()) << next.GetError();
        EXPECT_EQ(next.GetAttachCount(), 1);
        EXPECT_EQ(next.GetRecord()->banner.progress, 0);
        EXPECT_EQ(next.GetRecord()->banner.statusText[0], '\0');
        EXPECT_EQ(Ask(*banner, "owner"), "owner=0"); // the new owner is not the banner's
        // The killed owner never took itself off the old record, so its count remains 2. The new
        // owner has not touched it.
        EXPECT_EQ(Ask(*banner, "count"), "count=2");

        // The old banner's end leaves the new record alone.
        banner->CloseInput();
        EXPECT_EQ(banner->Wait(), 0);
        EXPECT_TRUE(BlockExists(name));
        EXPECT_TRUE(OwnerFileExists(name));
        KW_P_0001_02_Shm peer(name.c_str());
        ASSERT_TRUE(peer.IsAttached());
        EXPECT_EQ(peer.GetAttachCount(), 2);
        EXPECT_EQ(peer.GetRecord()->banner.progress, 0);
        EXPECT_TRUE(peer.IsOwnerAlive());
    }
    EXPECT_TRUE(NothingLeft(name));
}

// An owner and two peers end or die in every order: once the last has ended
// nothing is left, and when the last one died the next owner starts fresh.
TEST(SharedRecordOwner, whatever_order_the_programs_end_or_die_in_nothing_is_left_behind)
{
    const std::string name = UniqueName("orders");
    // Starts sorted, which next_permutation needs in order to pass through all 6 orders before it
    // returns false.
    std::array<int, 3> order{0, 1, 2}; // 0 is the owner
    int run = 0;
    do {
        // The bits of kills belong to the steps, not to the programs. With order 2, 0, 1 and kills
        // 5 (binary 101), program 2 is killed, the owner ends normally and program 1 is killed.
        for (int kills = 0; kills < 8; ++kills, ++run) {
            SCOPED_TRACE("order " + std::to_string(order[0]) + std::to_string(order[1]) +
                         std::to_string(order[2]) + " kills " + std::to_string(kills));
            std::array<std::unique_ptr<HelperProcess>, 3> programs;
            programs[0] = StartHolder(name, true, "attached=1 count=1 progress=0 status=");
            programs[1] = StartHolder(name, false, "attached=1 count=2 progress=77 status=written by the helper");
            programs[2] = StartHolder(name, false, "attached=1 count=3 progress=77 status=written by the helper");
            bool ownerGone = false;
            bool lastKilled = false;
            for (int step = 0; step < 3; ++step) {
                const int which = order[step];
                const bool kill = (kills >> step) & 1;
                if (kill) {
                    EXPECT_TRUE(WIFSIGNALED(programs[which]->Kill()));
                } else {
                    programs[which]->CloseInput();
                    EXPECT_EQ(programs[which]->Wait(), 0);
                }
                ownerGone = ownerGone || which == 0;
                lastKilled = kill;
                for (int other = 0; other < 3; ++other) {
                    // Only peers still running are asked; one that has ended could not answer.
                    if (programs[other]->Running() && other != 0) {
                        EXPECT_EQ(Ask(*programs[other], "owner"), ownerGone ? "owner=0" : "owner=1");
                    }
                }
                // While the owner lives no second owner starts.
                if (!ownerGone) {
                    // Tried after a step that leaves the owner alive. The refused object goes out
                    // of scope at once and must not disturb the programs still to come.
                    KW_P_0001_02_Shm refused(name.c_str(), KW_P_0001_02_Shm::Role::Owner);
                    EXPECT_TRUE(refused.IsHeldByLiveOwner());
                }
            }
            // The count cannot decide this. If the owner is killed and both peers then end
            // normally, it falls from 3 to 1, yet nothing may be left. When the last program is
            // killed, nobody remains to clean up, so the check waits for the next owner.
            if (!lastKilled) {
                EXPECT_TRUE(NothingLeft(name));
            }
            {
                KW_P_0001_02_Shm next(name.c_str(), KW_P_0001_02_Shm::Role::Owner);
                ASSERT_TRUE(next.IsAttached()) << next.GetError();
                EXPECT_EQ(next.GetAttachCount(), 1);
                EXPECT_EQ(next.GetRecord()->banner.progress, 0);
            }
            EXPECT_TRUE(NothingLeft(name));
        }
    } while (std::next_permutation(order.begin(), order.end()));
    // 6 orders times 8 kill patterns.
    EXPECT_EQ(run, 48);
}

TEST(SharedRecordErrors, the_error_names_the_real_cause)
{
    // A live block too small for the record.
    const std::string name = UniqueName("small");
    BaseSharedMemory small;
    small.SetName(name.c_str());
    small.SetSize(4096);
    ASSERT_TRUE(small.Create());
    // Held in use, so the block counts as live and is reported with its size instead of being
    // replaced as stale.
    ASSERT_TRUE(small.HoldInUse());
    {
        KW_P_0001_02_Shm shm(name.c_str());
        EXPECT_FALSE(shm.IsAttached());
        EXPECT_EQ(std::string(shm.GetError()),
                  "KW_P_0001_02_Shm::KW_P_0001_02_Shm\nThe shared record " + name +
                      " in use has the wrong size (4096 bytes, this program's record has 116136)");
    }
    small.ReleaseInUse();
    small.Close();
    small.RemoveName();
    // This block was not made through KW_P_0001_02_Shm, so the test clears the lock file itself.
    // Removing a file that is not there does no harm.
    std::filesystem::remove("/dev/shm" + name + ".lock");

    // A block another user made for itself (a program of this user's run by root, here).
    const std::string locked = UniqueName("locked");
    ASSERT_EQ(CreateSharedMemory(locked.c_str(), sizeof(GenericSimSharedMemory)), 0);
    // Mode 0 shuts out even the user who made the block, but root passes permission checks. Run by
    // root, the test relies on the helper becoming nobody; for other users that argument has no
    // effect.
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(("/dev/shm" + locked).c_str(), 0), 0);
    }
    {
        HelperProcess helper(kHelper, {locked, "nobody"});
        EXPECT_EQ(helper.ReadLine(), "attached=0 error=KW_P_0001_02_Shm::KW_P_0001_02_Shm|Permission denied");
        EXPECT_EQ(helper.Wait(), 0);
    }
    EXPECT_TRUE(RemoveSharedMemory(locked.c_str()) == 0);
    std::filesystem::remove("/dev/shm" + locked + ".lock");
}
