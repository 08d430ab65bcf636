// The main menu's and the category menus' number tools under either decimal
// symbol: the same answers give the same numbers, written with the symbol in
// force.
#include "support/worked_example.h"

namespace {

using namespace worked;

const std::vector<Example> kExamples = {
    // "45,5" and "45.5" are both 45.5 degrees: 45.5 × π / 180 = 0.794124809657... rad.
    {"Form1_angle_comma", {answer("45,5"), trigger("Form1", "mn_trigonometri")}},
    {"Form1_angle_point", {answer("45.5"), trigger("Form1", "mn_trigonometri")}},
};

class MenuTools : public ::testing::TestWithParam<Example> {};

TEST_P(MenuTools, SameNumbersUnderEitherDecimalSymbol) { checkBothSymbols(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, MenuTools, ::testing::ValuesIn(kExamples), ExampleName());

} // namespace
