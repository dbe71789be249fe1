#pragma once
// How the resolver (yt-dlp) is found and what it is told: first the answer
// about the video, then the download from that answer, with the same format
// choice. Time-outs like the HTTP layer's, so that a silent site is given up
// within about a minute a stage; no configuration files of the user's.
#include <string>
#include <vector>

namespace retrieval {

// KESTRUNE_RESOLVER names the program (a path, or a name looked up on PATH),
// or "none" for no resolver; without it, yt-dlp on the PATH. Empty when there
// is none.
std::string FindResolver();

// A single file holding picture and sound where the site has one, else the
// best picture and sound, which the resolver merges with the system's ffmpeg.
inline constexpr char ResolverFormat[] = "b/bv*+ba";

std::vector<std::string> ResolverAnswerArguments(const std::string& program, const std::string& address);
std::vector<std::string> ResolverDownloadArguments(const std::string& program, const std::string& infoFile,
                                                   const std::string& target);

}  // namespace retrieval
