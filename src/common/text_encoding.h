#pragma once
#include <string>
#include <vector>

namespace korvalis {

// The character set of the running system (the locale's codeset), "UTF-8"
// on current systems.
std::string SystemCharset();

// Converts UTF-8 text to the given character set through iconv; a character
// the set cannot hold becomes "?". Throws CalcError when the set is unknown.
std::string EncodeText(const std::string& utf8, const std::string& charset);

// The bytes of a text report: each line encoded, followed by CR LF.
std::string ReportBytes(const std::vector<std::string>& lines, const std::string& charset);

} // namespace korvalis
