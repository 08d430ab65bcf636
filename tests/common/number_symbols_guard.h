#pragma once
#include "common/number_format.h"

#include <gtest/gtest.h>

// Puts the user's number symbols back after a test that changes them.
class NumberSymbolsTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = korvalis::numberSymbols(); }
    void TearDown() override { korvalis::setNumberSymbols(saved_); }
    static void useTurkishSymbols() { korvalis::setNumberSymbols({",", "."}); }
    // For a table of cases under either symbol: the Turkish decimal comma, or
    // the decimal point the first-run setup chooses.
    static void useDecimalComma(bool comma) {
        korvalis::setNumberSymbols(comma ? korvalis::NumberSymbols{",", "."} : korvalis::NumberSymbols{".", ","});
    }

private:
    korvalis::NumberSymbols saved_;
};
