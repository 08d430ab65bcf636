#include "common/number_symbols_guard.h"
#include "common/value_lists.h"
#include "protection/list_items.h"

namespace {

using korvalis::SeriesItems;
using ListItemsTest = NumberSymbolsTest;

// The entries are handed to the list with "." as the decimal point, which
// the list shows with the symbol in force: written with a decimal comma,
// "1,5" would be shown as a grouped "1.5" and read back as no number.
TEST_F(ListItemsTest, SeriesEntriesKeepThePointUnderEitherSymbol) {
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
        useDecimalComma(comma);
        EXPECT_EQ(SeriesItems(korvalis::StandardSectionSeries(), 4),
                  (std::vector<std::string>{"1.5", "2.5", "4", "6"}));
        EXPECT_EQ(SeriesItems({0.0045, 2500}), (std::vector<std::string>{"0.0045", "2500"}));
    }
}

} // namespace
