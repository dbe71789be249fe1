// The job's path for a page without a stream map: the resolver's answer
// stands in for the stream size, and its download for our download thread.
// Both are children polled on the one-second ticks; the conversion and the
// move that follow are the same as for a stream the thread downloaded.
#include <fstream>

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "conversion/EncoderCommandLine.h"
#include "os/FileSystem.h"
#include "retrieval/ResolverAnswer.h"
#include "retrieval/ResolverCommand.h"
#include "retrieval/ResolverFiles.h"
#include "retrieval/WatchPageParser.h"

namespace {

const std::string DownloadName(conversion::DownloadFileName);

// The resolver found for the job's answer also downloads.
std::string ResolverProgram;

std::string InfoFile() { return TempFolder + "temp.info.json"; }

// The resolver's answer, written for its download to load.
bool WriteInfoFile(const std::string& videoJson) {
    std::ofstream out(InfoFile(), std::ios::binary | std::ios::trunc);
    out << videoJson;
    out.close();
    return static_cast<bool>(out);
}

// The size the resolver's progress gives, else the one its answer gave.
int64_t ResolverDownloadSize() {
    const int64_t total = Resolver->Progress().Total();
    return total > 0 ? total : VideoSize;
}

}  // namespace

bool TForm1::StartResolver(const std::string& address) {
    ResolverProgram = retrieval::FindResolver();
    if (ResolverProgram.empty()) return false;
    Resolver->Start(retrieval::ResolverAnswerArguments(ResolverProgram, address));
    Resolving = Resolver->Started();
    return Resolving;
}

void TForm1::PollResolverAnswer() {
    Resolver->Poll();
    if (!Resolver->Finished()) return;
    Resolving = false;
    if (Cancelled) return ConvertDone();
    const retrieval::TResolverAnswer answer = retrieval::ReadResolverAnswer(Resolver->Output());
    if (Resolver->ExitCode() != 0 || !answer.Usable) return ErrorExit("Error: Cant get and check video link.");
    VideoTitle = retrieval::MakeVideoTitle(answer.Title);
    SetTitleLine("title: " + VideoTitle);
    SetGauges(100, 30);
    // An unknown size is no error here: the resolver's own progress may
    // tell it, and the download shows the bytes alone until then.
    VideoSize = answer.Size > 0 && answer.Size <= INT32_MAX ? static_cast<int32_t>(answer.Size) : 0;
    ShowDownloadTick(0, VideoSize);
    StartResolverDownload(answer.VideoJson);
}

void TForm1::StartResolverDownload(const std::string& videoJson) {
    retrieval::DeleteDownloadFiles(TempFolder, DownloadName);
    ResolverDownloading = false;
    if (WriteInfoFile(videoJson)) {
        Resolver->Start(retrieval::ResolverDownloadArguments(ResolverProgram, InfoFile(), TempFolder + DownloadName));
        ResolverDownloading = Resolver->Started();
    }
    if (!ResolverDownloading) {
        os::DeleteFile(InfoFile());
        ErrorExit("Error: Cant download video file.");
    }
}

void TForm1::PollResolverDownload() {
    Resolver->Poll();
    ShowDownloadTick(Resolver->Progress().Bytes(), ResolverDownloadSize());
    if (!Resolver->Finished()) return;
    ResolverDownloading = false;
    ResolverDownloadDone();
}

void TForm1::ResolverDownloadDone() {
    os::DeleteFile(InfoFile());
    if (Cancelled) {
        // What a cancelled download leaves is of no use to a later job,
        // which would take it up again.
        retrieval::DeleteResolverLeftovers(TempFolder, DownloadName);
        return ConvertDone();
    }
    retrieval::TakeResolvedFile(TempFolder, DownloadName);
    retrieval::DeleteResolverLeftovers(TempFolder, DownloadName);
    const int64_t bytes = Resolver->Progress().Bytes();
    const bool failed = Resolver->ExitCode() != 0;
    if (failed && (bytes == 0 || !os::FileExists(TempFolder + DownloadName)))
        return ErrorExit("Error: Cant download video file.");
    DownloadEnd = {.Bytes = bytes, .Size = ResolverDownloadSize(), .BrokeOff = failed};
    StartConversion();
}
