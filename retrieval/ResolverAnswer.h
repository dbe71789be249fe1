#pragma once
// What the resolver (yt-dlp) answers about a video page without a stream
// map: its JSON description, read from what the child printed. Standard output
// and error share one pipe, so warnings may stand around the answer; the
// answer is the last line that begins with "{".
#include <cstdint>
#include <string>
#include <string_view>

namespace retrieval {

struct TResolverAnswer {
    // False for no JSON, a JSON that names no format to download, or a format
    // that would be fetched from anywhere but http or https.
    bool Usable = false;
    // As the resolver gives it (entities decoded); empty when it gives none.
    std::string Title;
    // The size it announces (filesize, else filesize_approx); -1 when unknown.
    int64_t Size = -1;
    // The video's own description (the playlist's first entry, where the
    // answer is a playlist), for the download to load instead of asking again.
    std::string VideoJson;
};

TResolverAnswer ReadResolverAnswer(std::string_view output);

}  // namespace retrieval
