#include "videoservice/TClipLibrary.h"

#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "videoservice/ClipEncoder.h"

namespace videoservice {

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) throw std::runtime_error("cannot read " + path.string());
    if (data.empty()) throw std::runtime_error(path.string() + " is empty");
    return data;
}

// Makes `target` (a file or a folder) by `make` unless it is there already.
// Several services may share the media folder and start together: each makes
// it under a name of its own and the rename publishes it whole.
void Publish(const fs::path& target, const std::function<void(const fs::path&)>& make) {
    if (fs::exists(target)) return;
    std::string partName = ".";  // built piece by piece: GCC 12 warns falsely on "." + string
    partName += target.filename().string();
    partName += "." + std::to_string(getpid()) + ".part";
    const fs::path part = target.parent_path() / partName;
    std::error_code renamed;
    try {
        make(part);
        fs::rename(part, target, renamed);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(part, ignored);
        throw;
    }
    // A folder cannot replace one that another service published first; that one will do.
    if (renamed) {
        std::error_code ignored;
        fs::remove_all(part, ignored);
        if (!fs::exists(target)) throw fs::filesystem_error("cannot publish", part, target, renamed);
    }
}

// The playlist and the segments it names. A name with a "/" or a leading "."
// is not one that ffmpeg was told to write, so nothing outside the folder is read.
TMediaFiles LoadHls(const fs::path& folder) {
    TMediaFiles files;
    std::string playlist = ReadFile(folder / PlaylistName);
    size_t start = 0;
    for (size_t end; (end = playlist.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = playlist.substr(start, end - start);
        if (line.empty() || line.starts_with('#')) continue;
        if (line.find('/') != std::string::npos || line.starts_with('.')) {
            throw std::runtime_error((folder / PlaylistName).string() + " names " + line);
        }
        files.emplace(line, TMediaFile{"video/mp2t", ReadFile(folder / line)});
    }
    if (files.empty()) throw std::runtime_error((folder / PlaylistName).string() + " names no segment");
    files.emplace(std::string(PlaylistName), TMediaFile{PlaylistType, std::move(playlist)});
    return files;
}

}  // namespace

const std::vector<TClip>& AllClips() {
    static const std::vector<TClip> clips = {
        {"demo", "Test Pattern Demo (5 seconds)", "testsrc", 5, 440},
        {"long", "Test Pattern Long Play (1 minute)", "testsrc2", 60, 660},
    };
    return clips;
}

const TClip* FindClip(std::string_view name) {
    for (const auto& clip : AllClips()) {
        if (clip.Name == name) return &clip;
    }
    return nullptr;
}

TClipLibrary::TClipLibrary(const std::string& folder) : Folder(fs::absolute(folder)) {
    fs::create_directories(Folder);
    for (const auto& clip : AllClips()) {
        const fs::path flv = FileOf(clip.Name, ".flv");
        const fs::path mp4 = FileOf(clip.Name, ".mp4");
        const fs::path hls = FileOf(clip.Name, "-hls");
        Publish(flv, [&](const fs::path& part) { EncodeFlv(clip, part.string()); });
        Publish(mp4, [&](const fs::path& part) { EncodeMp4(clip, part.string()); });
        Publish(hls, [&](const fs::path& part) {
            fs::create_directory(part);
            SegmentHls(mp4.string(), part.string());
        });
        TClipFiles files;
        files.Flv = ReadFile(flv);
        files.Mp4.emplace(std::string(Mp4Name), TMediaFile{Mp4Type, ReadFile(mp4)});
        files.Hls = LoadHls(hls);
        Clips.emplace(std::string(clip.Name), std::move(files));
    }
}

std::string TClipLibrary::FileOf(std::string_view name, std::string_view suffix) const {
    return (Folder / (std::string(name) + std::string(suffix))).string();
}

std::string_view TClipLibrary::Flv(std::string_view name) const {
    const auto found = Clips.find(name);
    return found == Clips.end() ? std::string_view() : std::string_view(found->second.Flv);
}

const TMediaFiles& TClipLibrary::Modern(std::string_view name, bool hls) const {
    const TClipFiles& files = Clips.find(name)->second;
    return hls ? files.Hls : files.Mp4;
}

}  // namespace videoservice
