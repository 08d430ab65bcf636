#include "common/text_encoding.h"

#include "common/calc_error.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <iconv.h>
#include <langinfo.h>

namespace korvalis {

namespace {

// Owns an iconv descriptor for one conversion.
class Converter {
public:
    explicit Converter(const std::string& charset)
        : cd_(iconv_open(charset.c_str(), "UTF-8"))
    {
        if (cd_ == iconv_t(-1))
            throw CalcError("unknown character set: " + charset);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of [in, in + inLeft) as the set can hold; returns
    // false with errno set where it stops.
    bool convert(const char*& in, size_t& inLeft, std::string& out)
    {
        char buf[256];
        for (;;) {
            char* outPtr = buf;
            size_t outLeft = sizeof buf;
            char* inPtr = const_cast<char*>(in);
            const size_t rc = in ? iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft)
                                 : iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
            const int err = errno;
            if (in)
                in = inPtr;
            out.append(buf, outPtr);
            if (rc != size_t(-1))
                return true;
            if (err != E2BIG) {
                errno = err;
                return false;
            }
        }
    }

private:
    iconv_t cd_;
};

// Length of the UTF-8 sequence that starts with byte c (1 for a stray byte).
size_t sequenceLength(unsigned char c)
{
    if (c >= 0xF0 && c <= 0xF4)
        return 4;
    if (c >= 0xE0 && c <= 0xEF)
        return 3;
    if (c >= 0xC2 && c <= 0xDF)
        return 2;
    return 1;
}

} // namespace

std::string SystemCharset()
{
    // The codeset is only known once LC_CTYPE follows the environment; put
    // back whatever the program had set before.
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string saved = current ? current : "C";
    std::setlocale(LC_CTYPE, "");
    const std::string charset = nl_langinfo(CODESET);
    std::setlocale(LC_CTYPE, saved.c_str());
    // A session without a locale reports plain ASCII, which would turn every
    // Turkish letter into "?": current systems write UTF-8 there.
    if (charset.empty() || charset == "ANSI_X3.4-1968" || charset == "ASCII")
        return "UTF-8";
    return charset;
}

std::string EncodeText(const std::string& utf8, const std::string& charset)
{
    Converter converter(charset);
    std::string out;
    const char* in = utf8.data();
    size_t inLeft = utf8.size();
    while (inLeft > 0) {
        if (converter.convert(in, inLeft, out))
            break;
        // A character the set cannot hold, or bytes that are not UTF-8: skip
        // it and put a "?" in its place, converted in the same stream.
        const size_t skip = errno == EINVAL ? inLeft : std::min(inLeft, sequenceLength(*in));
        in += skip;
        inLeft -= skip;
        const char* question = "?";
        size_t questionLeft = 1;
        converter.convert(question, questionLeft, out);
    }
    const char* flush = nullptr;
    size_t none = 0;
    converter.convert(flush, none, out);
    return out;
}

std::string ReportBytes(const std::vector<std::string>& lines, const std::string& charset)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return EncodeText(text, charset);
}

} // namespace korvalis
