#pragma once
// Numbers read from texts, checked before they are used: a number that does
// not fit its type, or a double that is not finite, is refused.

// The leading integer of the text as atoi reads it (0 when there is none);
// false when it lies outside the range of the type.
bool ReadLeadingInt(const char* text, int& value);
bool ReadLeadingShort(const char* text, short& value);
bool ReadLeadingLong(const char* text, long& value);
// The whole text as a decimal integer: blanks around it, an optional sign and
// digits only; false for anything else or a number outside the int range.
bool ReadWholeInt(const char* text, int& value);
// The whole text as a finite number in the C locale: optional blanks, the
// number, optional blanks, nothing else.
bool ReadWholeDouble(const char* text, double& value);
// The leading number of the text as atof reads it in the C locale (0.0 when
// there is none); false when it is not finite (inf, nan, beyond the double range).
bool ReadLeadingDouble(const char* text, double& value);
// The same, also refused outside the float range.
bool ReadLeadingFloat(const char* text, float& value);
