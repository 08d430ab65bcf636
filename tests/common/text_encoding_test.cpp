#include "common/calc_error.h"
#include "common/text_encoding.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>

using namespace korvalis;

namespace {

const std::string kTurkish = "ğşıİŞĞüöçÇÖÜ";

struct EncodeCase {
    const char* text;
    const char* charset;
    std::string bytes;
};

// Sets an environment variable for the life of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

TEST(EncodeText, TurkishLettersAndUnrepresentableCharacters)
{
    const std::string turkishLatin5 = "\xF0\xFE\xFD\xDD\xDE\xD0\xFC\xF6\xE7\xC7\xD6\xDC";
    const EncodeCase cases[] = {
        {kTurkish.c_str(), "UTF-8", kTurkish},
        {kTurkish.c_str(), "ISO-8859-9", turkishLatin5},
        {kTurkish.c_str(), "CP1254", turkishLatin5},
        {"mm²", "ISO-8859-9", "mm\xB2"},
        {"5 €", "ISO-8859-9", "5 ?"},
        {"5 €", "CP1254", "5 \x80"},
        {"10 Ω", "CP1254", "10 ?"},
        {"aΩbΩ", "ISO-8859-9", "a?b?"},
        {"Şık", "ASCII", "??k"},
        {"a\xFF" "b", "UTF-8", "a?b"},  // bytes that are not UTF-8
        {"a\xC4", "CP1254", "a?"},      // a sequence cut off at the end
        {"", "CP1254", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeText(c.text, c.charset), c.bytes) << c.text << " in " << c.charset;
}

TEST(EncodeText, LongTextKeepsEveryCharacter)
{
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += i % 7 == 0 ? "€" : "ş";
    const std::string bytes = EncodeText(text, "ISO-8859-9");
    ASSERT_EQ(bytes.size(), 1000u);
    EXPECT_EQ(bytes[0], '?');
    EXPECT_EQ(bytes[1], '\xFE');
    EXPECT_EQ(bytes[999], '\xFE');
}

TEST(EncodeText, UnknownCharsetFails)
{
    EXPECT_THROW(EncodeText("a", "NO-SUCH-CHARSET"), CalcError);
}

TEST(ReportBytes, EachLineEndsInCrLf)
{
    EXPECT_EQ(ReportBytes({"Başlık:", "", "U = 220 V"}, "CP1254"), "Ba\xFEl\xFDk:\r\n\r\nU = 220 V\r\n");
    EXPECT_EQ(ReportBytes({"€"}, "ISO-8859-9"), "?\r\n");
    EXPECT_EQ(ReportBytes({}, "CP1254"), "");
}

TEST(SystemCharset, FollowsTheEnvironmentAndKeepsTheProgramLocale)
{
    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    {
        ScopedEnv env("LC_ALL", "C.UTF-8");
        EXPECT_EQ(SystemCharset(), "UTF-8");
    }
    {
        // A session without a locale still writes Turkish letters.
        ScopedEnv env("LC_ALL", "C");
        EXPECT_EQ(SystemCharset(), "UTF-8");
    }
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
}
