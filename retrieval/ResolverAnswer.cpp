#include "retrieval/ResolverAnswer.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace retrieval {

namespace {

using nlohmann::json;

std::string_view LastJsonLine(std::string_view output) {
    std::string_view found;
    for (size_t start = 0; start < output.size();) {
        size_t end = output.find('\n', start);
        if (end == std::string_view::npos) end = output.size();
        std::string_view line = output.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.starts_with('{')) found = line;
        start = end + 1;
    }
    return found;
}

bool HasWebScheme(std::string_view address) {
    std::string scheme(address.substr(0, std::min<size_t>(address.size(), 8)));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme.starts_with("http://") || scheme.starts_with("https://");
}

// Only what the resolver fetches over http or https itself: a page may point
// its video at a file:// address, which would copy a local file into the job.
bool FetchedFromTheWeb(const json& format) {
    static constexpr std::array<std::string_view, 4> Protocols = {"http", "https", "m3u8_native",
                                                                  "http_dash_segments"};
    const auto protocol = format.find("protocol");
    const auto url = format.find("url");
    if (protocol == format.end() || !protocol->is_string() || url == format.end() || !url->is_string()) return false;
    if (std::find(Protocols.begin(), Protocols.end(), protocol->get_ref<const std::string&>()) == Protocols.end())
        return false;
    if (!HasWebScheme(url->get_ref<const std::string&>())) return false;
    const auto manifest = format.find("manifest_url");
    return manifest == format.end() || manifest->is_null() ||
           (manifest->is_string() && HasWebScheme(manifest->get_ref<const std::string&>()));
}

// The formats the download will fetch: the merged ones, or the video itself.
bool ChosenFormatsUsable(const json& video) {
    const auto merged = video.find("requested_formats");
    if (merged != video.end() && merged->is_array() && !merged->empty())
        return std::all_of(merged->begin(), merged->end(),
                           [](const json& format) { return format.is_object() && FetchedFromTheWeb(format); });
    return FetchedFromTheWeb(video);
}

int64_t SizeOf(const json& video) {
    for (const char* key : {"filesize", "filesize_approx"}) {
        const auto size = video.find(key);
        if (size == video.end()) continue;
        if (size->is_number_unsigned()) return static_cast<int64_t>(std::min<uint64_t>(size->get<uint64_t>(), INT64_MAX));
        if (size->is_number_integer() && size->get<int64_t>() >= 0) return size->get<int64_t>();
        if (size->is_number_float() && size->get<double>() >= 0 && size->get<double>() < 9e18)
            return static_cast<int64_t>(size->get<double>());
    }
    return -1;
}

}  // namespace

TResolverAnswer ReadResolverAnswer(std::string_view output) {
    TResolverAnswer answer;
    const json parsed = json::parse(LastJsonLine(output), nullptr, false);
    const json* video = &parsed;
    if (parsed.is_object() && parsed.value("_type", json()) == "playlist") {
        const auto entries = parsed.find("entries");
        video = entries != parsed.end() && entries->is_array() && !entries->empty() ? &entries->front() : nullptr;
    }
    if (!video || !video->is_object() || !ChosenFormatsUsable(*video)) return answer;
    answer.Usable = true;
    if (const auto title = video->find("title"); title != video->end() && title->is_string())
        answer.Title = title->get<std::string>();
    answer.Size = SizeOf(*video);
    answer.VideoJson = video->dump(-1, ' ', false, json::error_handler_t::replace);
    return answer;
}

}  // namespace retrieval
