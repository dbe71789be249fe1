#include "retrieval/ResolverProgress.h"

#include <charconv>
#include <optional>

namespace retrieval {

namespace {

// A line longer than this is no progress line; it is dropped unread rather
// than kept growing.
constexpr size_t LongestLine = 4096;

std::optional<int64_t> Count(std::string_view word) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Far beyond any real size, and small enough that adding parts cannot overflow.
    constexpr int64_t Largest = int64_t{1} << 53;
    if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > Largest) return std::nullopt;
    return value;
}

std::string_view NextWord(std::string_view& text) {
    const size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    return word;
}

}  // namespace

void TResolverProgress::Append(std::string_view output) {
    for (char c : output) {
        if (c == '\n' || c == '\r') {
            ReadLine(Pending);
            Pending.clear();
        } else if (Pending.size() < LongestLine) {
            Pending += c;
        }
    }
}

void TResolverProgress::ReadLine(std::string_view line) {
    if (NextWord(line) != "KESTRUNE") return;
    const std::optional<int64_t> bytes = Count(NextWord(line));
    if (!bytes) return;
    const std::optional<int64_t> total = Count(NextWord(line));
    const std::optional<int64_t> estimate = Count(NextWord(line));
    const std::string_view format = line;
    TPart* part = nullptr;
    for (TPart& known : Parts)
        if (known.Format == format) part = &known;
    if (!part) part = &Parts.emplace_back(TPart{std::string(format)});
    part->Bytes = *bytes;
    part->Total = total ? *total : estimate ? *estimate : -1;
}

int64_t TResolverProgress::Bytes() const {
    int64_t bytes = 0;
    for (const TPart& part : Parts) bytes += part.Bytes;
    return bytes;
}

int64_t TResolverProgress::Total() const {
    if (Parts.empty()) return -1;
    int64_t total = 0;
    for (const TPart& part : Parts) {
        if (part.Total < 0) return -1;
        total += part.Total;
    }
    return total;
}

}  // namespace retrieval
