// The resolver fails the real program on a page without a stream map: it is
// missing or switched off, prints garbage, fails, hangs, or names a local
// file; the site stalls in the middle of its download. Each job ends with the
// message of its step in bounded time, leaves no resolver running and the
// lock free, and the next job runs. A page with a stream map never starts it.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "TFaultTest.h"

namespace {

namespace fs = std::filesystem;

const std::string LinkError = "Error: Cant get and check video link.";

class TResolverFaultTest : public TFaultTest {
protected:
    // A shell script as the resolver, named by KESTRUNE_RESOLVER.
    std::string Script(const std::string& name, const std::string& body) {
        const std::string path = Driver.ProgramFolder + name;
        std::ofstream(path) << "#!/bin/sh\n" << body;
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }
    void UseResolver(const std::string& program) { Driver.Environment = {"KESTRUNE_RESOLVER=" + program}; }
};

TEST_F(TResolverFaultTest, ResolverThatCannotAnswerEndsTheJobAtOnce) {
    const struct {
        const char* Name;
        std::string Resolver;
        const char* Id;
    } cases[] = {
        {"missing", "/nonexistent/yt-dlp", "demo-modern"},
        {"switched off", "none", "demo-modern"},
        {"garbage", Script("garbage", "head -c 3000 /dev/urandom | tr -d '\\000'\n"), "demo-modern"},
        {"fails", Script("fails", "echo '{\"title\": \"t\", \"url\": \"http://127.0.0.1:1/v\", \"protocol\": \"http\"}'\nexit 1\n"),
         "demo-modern"},
        // The real resolver returns the page's file:// video as a format; it
        // is refused before anything is downloaded.
        {"local file", "yt-dlp", "demo-modern-localfile"},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.Name);
        UseResolver(fault.Resolver);
        const TDriverRun run = Driver.RunJob(Service().WatchUrl(fault.Id));
        ExpectFailedSoundly(run, LinkError, 20);
        EXPECT_TRUE(fs::is_empty(Driver.OutputFolder));
        EXPECT_EQ(Driver.WorkingFiles(), std::vector<std::string>{});
    }
    // A page with a stream map never asks the resolver.
    const std::string marker = Driver.Root + "resolver-was-asked";
    UseResolver(Script("marking", "touch '" + marker + "'\nexit 1\n"));
    ExpectNextJobRuns(Driver.OutputFolder);
    EXPECT_FALSE(fs::exists(marker));
}

// A resolver that never answers holds no one: the program can still be ended
// by a signal, and takes the resolver and what it started along.
TEST_F(TResolverFaultTest, ResolverThatHangsEndsWithTheProgram) {
    const std::string started = Driver.Root + "resolver-started";
    UseResolver(Script("hangs", "touch '" + started + "'\nsh -c 'sleep 600; :' \"$0\"\n"));
    Driver.Start({Service().WatchUrl("demo-modern"), Driver.OutputFolder});
    ASSERT_TRUE(Driver.WaitForOutput("progress: Getting information... | title: ", 30)) << Driver.OutputSoFar();
    for (int waited = 0; !fs::exists(started) && waited < 30000; waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_FALSE(Driver.LeftoversAfter(0).empty()) << "the resolver should run now";
    Driver.SendSignal(SIGTERM);
    const TDriverRun run = Driver.Finish(10);
    EXPECT_EQ(run.Signal, SIGTERM) << run.Output;
    ExpectNothingLeft();
    UseResolver("yt-dlp");
    ExpectNextJobRuns(Driver.OutputFolder);
}

// The site falls silent after 100000 bytes with the connection open: the
// resolver's socket time-out (30 s) and its one retry give it up, and what
// came is converted and delivered as incomplete.
TEST_F(TResolverFaultTest, SiteThatStallsMidDownloadIsGivenUpInBoundedTime) {
    UseResolver("yt-dlp");
    const TDriverRun run = Driver.RunJob(Service().WatchUrl("long-modern-stall100000"), 240);
    std::printf("the stalled site kept the user waiting %.1f s\n", run.Seconds);
    EXPECT_FALSE(run.TimedOut) << run.Output;
    EXPECT_EQ(run.ExitCode, 1) << run.Output;
    EXPECT_LT(run.Seconds, 150) << run.Output;
    EXPECT_TRUE(Holds(run.Output, "message: Done. The download broke off after ")) << run.Output;
    EXPECT_FALSE(fs::is_empty(Driver.OutputFolder));
    ExpectNothingLeft();
    // What came stays as the download file, as our own download leaves it.
    EXPECT_EQ(Driver.WorkingFiles(), std::vector<std::string>{"temp.flv"}) << "no fragment or state file is left";
}

}  // namespace
