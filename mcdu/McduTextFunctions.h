#pragma once
// The readers and formatters of MCDU texts that need no page: character
// tests, numbers read from texts, slash splitting, truncation and rounding,
// and the feet and flight-level texts. They work on the caller's buffers or
// fixed local ones and allocate nothing; a null text is refused (or is empty).
#include <cstddef>

namespace McduTextFunctions {

inline constexpr int kScratchpadTextSize = 25; // 24 characters and the terminator
inline constexpr int kSlashFieldCapacity = 16; // fields of a scratchpad text and a null

// ---- Character tests ----

bool IsEmpty(const char* text); // null or ""
// "CLR" with any blanks in it.
bool IsClr(const char* text);
bool StartsWithSlash(const char* text);
bool HasSlash(const char* text);
bool HasMinus(const char* text);
// Exactly one "/".
bool HasSingleSlash(const char* text);
// Digits only; true for "".
bool IsAllDigits(const char* text);
// Not empty, and every character one of the set.
bool IsWhollyOf(const char* text, const char* set);
// Not empty, digits and "." only.
bool IsDecimalText(const char* text);
// Capital letters and a single "/", e.g. EGLL/LFPG.
bool IsOriginDestinationText(const char* text);

// ---- Numbers of texts ----

// The leading integer of the text, limited to the int range; 0 for null.
int ReadWholeNumber(const char* text);
// The leading number of the text; 0.0 when there is none or it is not finite.
double LeadingDecimal(const char* text);

// ---- Slash splitting ----

// Tokenise, with a text that has no token counting none.
int SplitTokens(char* text, const char* set, char** tokens, int capacity);
// Splits a copy of the first 24 characters at "/", skipping empty fields; the number of fields.
int SplitSlashFields(char (&local)[kScratchpadTextSize], const char* text,
                     char* (&fields)[kSlashFieldCapacity]);
// The part before (first) or after the first "/"; false without one.
bool GetSlashPart(char* buffer, const char* text, std::size_t size, bool first);
// The parts of the first 24 characters either side of the first "/": 2 with
// both, 1 with one of them (the other buffer untouched), 0 without a slash
// (the text in first) or for an empty text.
int SplitAtSlash(const char* text, char* first, std::size_t firstSize, char* second, std::size_t secondSize);
// Field index of SplitSlashFields as text, or as its leading number.
bool GetSlashFieldText(const char* text, char* buffer, std::size_t size, int index);
bool GetSlashFieldDouble(const char* text, double& value, int index);
// At most nine characters of an ident into a buffer of at least ten.
void CopyIdent(char* destination, const char* source);

// ---- Truncation and rounding ----

// The value truncated toward zero; 0 for what an int cannot hold.
int TruncatedInt(double value);
// x + 0.5 truncated to a multiple of 50 (or of step); 0 for a zero step.
int RoundToFifty(double x);
int RoundToMultiple(double x, double step);

// ---- Formats ----

// Five characters of feet with the units digit 0, leading zeros blank, e.g. " 5000".
void FormatFeet(char* buffer, std::size_t length, int feet);
// "FLNNN" above the transition altitude, feet at or below it (altitudes in m).
void FormatAltitudeAbove(char* buffer, std::size_t length, double altitude, double transition);
// "FLNNN" of an altitude in m, hundreds of feet truncated.
void FormatFlightLevel(char* buffer, std::size_t size, double altitude);

} // namespace McduTextFunctions
