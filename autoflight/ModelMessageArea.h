#pragma once
// The main dialog's model message area, through which the autopilot and the autothrust post their
// texts: 500 characters of text, then the byte that marks a new message.
#include <cstdarg>

namespace modelmessage {

constexpr int kTextSize = 500;
constexpr int kFormatSize = 1024;

// Formats the text, copies it bounded (kept terminated) into the area and marks it new; nothing without
// an area or a format.
void Post(char* area, const char* format, va_list arguments);

} // namespace modelmessage
