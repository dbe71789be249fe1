#pragma once
// The sample clips the service streams. Each is made once by ffmpeg into the
// media folder and then read into memory, so a clip that another service
// process rewrites later never changes what this one serves. A clip NAME has
// these files there:
//
//   NAME.flv               the stream of a 2011 page
//   NAME.mp4               the file a page of today names in its <video> element
//   NAME-hls/index.m3u8    the HLS playlist of the MP4's streams, and the
//   NAME-hls/segmentNNN.ts MPEG-TS segments of about 2 seconds it names
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace videoservice {

struct TClip {
    std::string_view Name;     // the clip part of a video id, and the file names' stem
    std::string_view Title;    // as it stands in the page's HTML
    std::string_view Picture;  // ffmpeg's lavfi test source
    int Seconds;
    int ToneHz;
};

const std::vector<TClip>& AllClips();
const TClip* FindClip(std::string_view name);

// The names under which a page of today fetches its stream: the MP4 alone,
// or the HLS playlist and then the segments it names.
constexpr std::string_view Mp4Name = "video.mp4";
constexpr std::string_view PlaylistName = "index.m3u8";
constexpr std::string_view Mp4Type = "video/mp4";
constexpr std::string_view PlaylistType = "application/vnd.apple.mpegurl";

struct TMediaFile {
    std::string_view ContentType;
    std::string Data;
};
using TMediaFiles = std::map<std::string, TMediaFile, std::less<>>;

class TClipLibrary {
public:
    // Makes every missing clip file in `folder` and loads them all; throws
    // std::runtime_error when ffmpeg fails or a file cannot be read.
    explicit TClipLibrary(const std::string& folder);

    std::string_view Flv(std::string_view name) const;
    // The files of the stream of clip `name` (one of AllClips()) on a page of
    // today, by the names above.
    const TMediaFiles& Modern(std::string_view name, bool hls) const;
    // The absolute path of the clip's file or folder in the media folder, by
    // what follows the clip name (".flv", ".mp4", "-hls").
    std::string FileOf(std::string_view name, std::string_view suffix) const;

private:
    struct TClipFiles {
        std::string Flv;
        TMediaFiles Mp4;
        TMediaFiles Hls;
    };

    std::filesystem::path Folder;
    std::map<std::string, TClipFiles, std::less<>> Clips;
};

}  // namespace videoservice
