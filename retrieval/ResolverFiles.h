#pragma once
// The files the resolver leaves beside the job's download file: parts of a
// merge ("temp.flv.f137.mp4"), the merged result under the real container's
// extension ("temp.flv.mkv"), fragments and resume state ("temp.flv.part-Frag3",
// "temp.flv.ytdl"). A leftover of an earlier job would be taken as already
// downloaded or resumed, so they go before a download starts.
#include <string>

namespace retrieval {

// Deletes `folder` + `name` and everything whose name begins with `name` + ".".
void DeleteDownloadFiles(const std::string& folder, const std::string& name);

// Deletes what begins with `name` + ".", keeping `name` itself.
void DeleteResolverLeftovers(const std::string& folder, const std::string& name);

// Where the resolver did not write `name` itself, moves what it made in its
// place: the merged result, else the largest part a broken-off merge left.
void TakeResolvedFile(const std::string& folder, const std::string& name);

}  // namespace retrieval
