#pragma once
#include <functional>
#include <string>
#include <vector>

// The power converter: one known alternating-current power and the power
// factor give the other two.
namespace korvalis {

enum class KnownPower { Apparent, Active, Reactive };

// Computes S, P and Q (result 0, 1, 2) from the known power's text and the
// cosine's text. Each result is handed to `write` before the next one is
// computed, so a failure part way (CalcError: unreadable text, a division by
// a zero cosine or sine) leaves the earlier results written. The known
// power's own result is its text as typed.
void ConvertPowers(KnownPower known, const std::string& power, const std::string& cosine,
                   const std::function<void(int result, const std::string& text)>& write);

// The report lines for the known power, its text, the cosine's text and the
// three result texts S, P, Q. Throws CalcError when the cosine is unreadable.
std::vector<std::string> PowerReportLines(KnownPower known, const std::string& power, const std::string& cosine,
                                          const std::string& apparent, const std::string& active,
                                          const std::string& reactive);

} // namespace korvalis
