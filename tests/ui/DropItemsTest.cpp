// What a drag offers, read into dropped items: the lines of a URI list with
// their local files decoded, and the first line of a plain text.
#include <gtest/gtest.h>

#include "ui/Drop.h"

namespace {

using Items = std::vector<std::string>;

TEST(DropItems, UriListsAndPlainText) {
    const struct {
        const char* Offer;
        bool UriList;
        Items Result;
    } cases[] = {
        {"file:///home/me/My%20Clips/\r\n", true, {"/home/me/My Clips/"}},
        {"# a comment\r\nfile://localhost/a%2fb%25c\r\n\r\nfile:///x?y#z", true, {"/a/b%c", "/x"}},
        {"FILE:///caps\nhttps://www.example.com/watch?v=a%20b\n", true, {"/caps", "https://www.example.com/watch?v=a%20b"}},
        // Another machine's file, a relative one, a NUL and bad escapes.
        {"file://otherhost/etc/passwd\nfile:relative\nfile:///a%00b\nfile:///%zz%4\n", true, {"/%zz%4"}},
        {"", true, {}},
        {"no address\n\x0b\n:x\nmailto:me@example.com\n", true, {"mailto:me@example.com"}},
        {"  https://youtu.be/x  \nsecond line\n", false, {"https://youtu.be/x"}},
        {"\nfirst line empty", false, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.UriList ? ui::UriListItems(c.Offer) : ui::PlainTextItems(c.Offer), c.Result) << c.Offer;
    }
}

}  // namespace
