#pragma once
// What the fuzz drivers share: a temporary folder of the process for the
// files that readers take by name, the shipped data folder, and the split of
// one input into the several files a reader takes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The process's own folder under $TMPDIR (or /tmp), made on first use and
// removed with everything in it when the process ends normally.
const std::string& TempDir();

// Writes the bytes to a file of that name in the temporary folder and gives its path.
std::string WriteTempFile(const char* name, const std::uint8_t* data, std::size_t size);
std::string WriteTempFile(const char* name, std::string_view text);

// Empties the temporary folder (files, folders, pipes).
void ClearTempDir();

// The shipped data folder: $ZZ_FUZZ_DATA, else the project's data/.
std::string DataDir();

// The input cut at each line that is exactly the separator (e.g. "#NDB#"),
// into at most `parts` pieces; the last piece holds the rest.
std::vector<std::string_view> SplitAtLine(const std::uint8_t* data, std::size_t size, std::string_view separator,
                                          std::size_t parts);

// Stops the run with a message when a property the driver checks does not hold.
[[noreturn]] void Fail(const char* what, std::string_view detail);

} // namespace fuzz

namespace fuzz {

// True unless ZZ_FUZZ_PROPERTIES=0: the drivers then check what the readers
// promise beyond the sanitizers (positions in range, texts terminated...).
bool CheckProperties();

// A stored position must be finite and on the Earth.
void CheckPosition(const char* what, double latitude, double longitude);
// Records read from a file of lines are at most its lines less the header
// lines: a line longer than the reader's buffer is one line, never two records.
void CheckRecordCount(const char* what, int records, const std::uint8_t* data, std::size_t size, int headerLines);
// A stored text must end inside its field.
void CheckTerminated(const char* what, const char* text, std::size_t size);

} // namespace fuzz
