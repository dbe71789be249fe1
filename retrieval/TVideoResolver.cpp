#include "retrieval/TVideoResolver.h"

#include <utility>

namespace retrieval {

namespace {

// The answer about a video is well under this; a child that prints more is
// not kept in memory for it.
constexpr size_t LongestOutput = 64u << 20;

}  // namespace

void TVideoResolver::Start(std::vector<std::string> arguments) {
    Process.Close();
    FOutput.clear();
    FProgress = TResolverProgress();
    FExitCode = 0;
    FStarted = Process.CreatePipe() && Process.SpawnArguments(std::move(arguments));
    FFinished = !FStarted;
    if (!FStarted) Process.Close();
}

void TVideoResolver::TakeWaitingOutput() {
    std::string chunk;
    while (const uint32_t waiting = Process.BytesWaiting()) {
        chunk.resize(waiting);
        chunk.resize(Process.Read(chunk.data(), chunk.size()));
        if (chunk.empty()) return;
        FProgress.Append(chunk);
        if (FOutput.size() < LongestOutput) FOutput += chunk;
    }
}

void TVideoResolver::Poll() {
    if (FFinished) return;
    const uint32_t code = Process.ExitCode();
    TakeWaitingOutput();
    if (code == os::STILL_ACTIVE) return;
    FExitCode = code;
    Process.Close();
    FFinished = true;
}

void TVideoResolver::Stop() {
    if (!FFinished) FExitCode = 128 + 9;
    Process.Close();
    FFinished = true;
}

}  // namespace retrieval
