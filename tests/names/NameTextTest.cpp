// How the bytes of a name read as text: every valid character kept, every
// byte of no valid sequence marked, the same through the wide string and
// through a fixed buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/NameText.h"

using namespace tolvar;

namespace {

struct Shown {
    std::string bytes;
    std::wstring text;
};

const Shown shownNames[] = {
    {"n\xc3\xadvel \xe2\x82\xac \xf0\x9f\x8e\xb2.xml", L"n\u00edvel \u20ac \U0001F3B2.xml"},  // nível € 🎲
    {"", L""},
    {"a\x80" "b", L"a\uFFFDb"},                        // a lone continuation byte
    {"caf\xe9", L"caf\uFFFD"},                         // a Latin-1 name
    {"b\xff", L"b\uFFFD"},                             // a byte UTF-8 never uses
    {"c\xc0\xaf", L"c\uFFFD\uFFFD"},                   // an overlong slash
    {"\xe0\x80\xaf", L"\uFFFD\uFFFD\uFFFD"},           // the same in three bytes
    {"\xf0\x80\x80\xaf", L"\uFFFD\uFFFD\uFFFD\uFFFD"}, // and in four
    {"d\xe2\x82", L"d\uFFFD\uFFFD"},                   // cut at the end
    {"e\xe2\x82x", L"e\uFFFD\uFFFDx"},                 // cut by a character
    {"\xed\xa0\x80", L"\uFFFD\uFFFD\uFFFD"},           // a surrogate
    {"\xf4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
    {"\xf5\x80\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"}, // a lead beyond Unicode
    {"\xf4\x8f\xbf\xbf", L"\U0010FFFF"},               // the last code point
    {"\xc2\x80\xdf\xbf", L"\u0080\u07FF"},             // the ends of two-byte forms
};

TEST(NameText, EveryValidCharacterIsKeptAndEveryBadByteMarked)
{
    for (const Shown& c : shownNames) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(displayText(c.bytes), c.text);
        // What is shown writes back as the valid UTF-8 a typed name is.
        EXPECT_EQ(displayText(utf8Bytes(c.text)), c.text);
    }
    EXPECT_EQ(utf8Bytes(displayText(shownNames[0].bytes)), shownNames[0].bytes);
}

// A sequence is read only as far as the bytes given reach, whatever follows.
TEST(NameText, ASequenceLongerThanTheBytesGivenIsNone)
{
    const unsigned char euro[] = {0xe2, 0x82, 0xac, 0x00};
    const struct { size_t available; int length; char32_t code; } cases[] = {
        {0, 0, U'?'}, {2, 0, U'?'}, {3, 3, U'\u20ac'}, {4, 3, U'\u20ac'},
    };
    for (const auto& c : cases) {
        char32_t code = U'?';
        EXPECT_EQ(readUtf8(euro, c.available, code), c.length) << c.available << " bytes";
        EXPECT_EQ(code, c.code) << c.available << " bytes";
    }
    char32_t code = U'?';
    EXPECT_EQ(readUtf8(reinterpret_cast<const unsigned char*>("a"), 0, code), 0) << "no byte, no character";
}

}  // namespace
