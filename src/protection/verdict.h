#pragma once

// The verdict of a protection check. A check is suitable when what the
// installation withstands (or is allowed) is strictly above what it must
// carry, not suitable when strictly below; a value exactly at its limit is
// judged neither way, so no earlier verdict is left standing for it.
namespace korvalis {

enum class Verdict { Suitable, NotSuitable, AtLimit };

inline Verdict Judge(double withstand, double demand) {
    if (withstand > demand)
        return Verdict::Suitable;
    if (withstand < demand)
        return Verdict::NotSuitable;
    return Verdict::AtLimit;
}

} // namespace korvalis
