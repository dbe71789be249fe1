#pragma once
// One run of the resolver as a child process: started with its arguments,
// polled on the job's ticks (never waited for, so that Cancel works while it
// hangs), and ended by force with everything it started. What it prints is
// kept for the answer and read for download progress.
#include <cstdint>
#include <string>
#include <vector>

#include "os/TChildProcess.h"
#include "retrieval/ResolverProgress.h"

namespace retrieval {

class TVideoResolver {
public:
    // Ends a run that is still going.
    void Start(std::vector<std::string> arguments);
    // False when the last Start could not run the program.
    bool Started() const { return FStarted; }

    // Takes what waits in the pipe; notes the end of the child, whose last
    // output is taken then.
    void Poll();
    bool Finished() const { return FFinished; }
    // The child's exit code once it has finished (128 + signal when killed).
    uint32_t ExitCode() const { return FExitCode; }

    const std::string& Output() const { return FOutput; }
    const TResolverProgress& Progress() const { return FProgress; }

    // Kills the child and what it started; Finished is set.
    void Stop();

private:
    void TakeWaitingOutput();

    os::TChildProcess Process;
    std::string FOutput;
    TResolverProgress FProgress;
    bool FStarted = false;
    bool FFinished = true;
    uint32_t FExitCode = 0;
};

}  // namespace retrieval
