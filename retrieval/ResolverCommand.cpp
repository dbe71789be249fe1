#include "retrieval/ResolverCommand.h"

#include <cstdlib>

#include "os/ProgramSearch.h"
#include "retrieval/ResolverProgress.h"

namespace retrieval {

namespace {

std::vector<std::string> CommonArguments(const std::string& program) {
    return {program,       "--ignore-config", "--no-warnings", "--no-playlist",      "-f",
            ResolverFormat, "--socket-timeout", "30",           "--retries",          "1",
            "--fragment-retries", "1",         "--extractor-retries", "0"};
}

// The output name is a template to the resolver: a "%" of the folder's own
// would be read as a field.
std::string LiteralTemplate(const std::string& path) {
    std::string literal;
    for (char c : path) {
        literal += c;
        if (c == '%') literal += '%';
    }
    return literal;
}

}  // namespace

std::string FindResolver() {
    const char* chosen = std::getenv("KESTRUNE_RESOLVER");
    if (chosen && *chosen) return std::string(chosen) == "none" ? std::string() : os::FindProgram(chosen);
    return os::FindProgram("yt-dlp");
}

std::vector<std::string> ResolverAnswerArguments(const std::string& program, const std::string& address) {
    std::vector<std::string> arguments = CommonArguments(program);
    arguments.insert(arguments.end(), {"-J", "--playlist-items", "1", "--", address});
    return arguments;
}

std::vector<std::string> ResolverDownloadArguments(const std::string& program, const std::string& infoFile,
                                                   const std::string& target) {
    std::vector<std::string> arguments = CommonArguments(program);
    // The native downloader fetches playlist segments through the resolver's
    // own opener, which refuses file:// addresses; --no-part writes the
    // download file itself, as our own download does.
    arguments.insert(arguments.end(),
                     {"--load-info-json", infoFile, "--downloader", "native", "--no-part", "--force-overwrites",
                      "--abort-on-unavailable-fragments", "--newline", "--progress-template",
                      std::string(ResolverProgressTemplate), "-o", LiteralTemplate(target)});
    return arguments;
}

}  // namespace retrieval
