#include "retrieval/ResolverFiles.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace retrieval {

namespace fs = std::filesystem;

namespace {

// The names in `folder` that begin with `name` + ".", with the rest of each.
void EachLeftover(const std::string& folder, const std::string& name,
                  const std::function<void(const fs::path&, const std::string& rest)>& visit) {
    std::error_code error;
    const std::string prefix = name + ".";
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string file = entry->path().filename().string();
        if (file.size() > prefix.size() && file.starts_with(prefix)) visit(entry->path(), file.substr(prefix.size()));
    }
}

bool IsExtension(const std::string& text) {
    return !text.empty() && text != "ytdl" &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); });
}

// "f137.mp4": a part of a merge.
bool IsMergePart(const std::string& rest) {
    const size_t dot = rest.find('.');
    return rest.size() > 1 && rest[0] == 'f' && dot != std::string::npos && IsExtension(rest.substr(dot + 1));
}

}  // namespace

void DeleteResolverLeftovers(const std::string& folder, const std::string& name) {
    std::vector<fs::path> doomed;
    EachLeftover(folder, name, [&](const fs::path& path, const std::string&) { doomed.push_back(path); });
    std::error_code ignored;
    for (const fs::path& path : doomed) fs::remove(path, ignored);
}

void DeleteDownloadFiles(const std::string& folder, const std::string& name) {
    std::error_code ignored;
    fs::remove(folder + name, ignored);
    DeleteResolverLeftovers(folder, name);
}

void TakeResolvedFile(const std::string& folder, const std::string& name) {
    std::error_code error;
    if (fs::exists(folder + name, error)) return;
    fs::path merged, largestPart;
    uintmax_t largest = 0;
    EachLeftover(folder, name, [&](const fs::path& path, const std::string& rest) {
        std::error_code ignored;
        if (IsExtension(rest)) {
            merged = path;
        } else if (IsMergePart(rest) && fs::file_size(path, ignored) > largest && !ignored) {
            largest = fs::file_size(path, ignored);
            largestPart = path;
        }
    });
    const fs::path& taken = merged.empty() ? largestPart : merged;
    if (!taken.empty()) fs::rename(taken, folder + name, error);
}

}  // namespace retrieval
