#pragma once
// The resolver's download progress, from the lines its progress template
// prints ("KESTRUNE <downloaded> <total> <estimate> <format>", "NA" for a
// value it does not know). Everything else on the pipe is ignored. A video
// merged from a picture and a sound download counts both parts: the bytes of
// all parts, and their totals added once every part's is known.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace retrieval {

inline constexpr std::string_view ResolverProgressTemplate =
    "download:KESTRUNE %(progress.downloaded_bytes)d %(progress.total_bytes)d "
    "%(progress.total_bytes_estimate)d %(info.format_id)s";

class TResolverProgress {
public:
    // Takes output as it comes; a line counts once it is complete.
    void Append(std::string_view output);

    int64_t Bytes() const;
    // -1 while some part's size is unknown, or before any progress line.
    int64_t Total() const;

private:
    struct TPart {
        std::string Format;
        int64_t Bytes = 0;
        int64_t Total = -1;
    };
    void ReadLine(std::string_view line);

    std::string Pending;
    std::vector<TPart> Parts;
};

}  // namespace retrieval
