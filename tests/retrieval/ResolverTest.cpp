// What the resolver prints, read: the answer about a video among the warnings
// that share its pipe, and the progress lines of its download. And the files
// it leaves beside the download file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "retrieval/ResolverAnswer.h"
#include "retrieval/ResolverFiles.h"
#include "retrieval/ResolverProgress.h"

namespace {

using retrieval::ReadResolverAnswer;

TEST(ResolverAnswer, OnlyAnAnswerThatNamesWebFormatsIsUsable) {
    const std::string video =
        R"json({"title": "Caf\u00e9 & Cr\u00e8me (1)", "url": "https://cdn.example/v.mp4", "protocol": "https", "filesize": 73100})json";
    const struct {
        const char* Name;
        std::string Output;
        bool Usable;
        std::string Title;
        int64_t Size;
    } cases[] = {
        {"single file", video + "\n", true, "Caf\xC3\xA9 & Cr\xC3\xA8me (1)", 73100},
        {"warnings around it", "WARNING: [generic] x\n{not this}\n" + video + "\r\nERROR: later\n", true,
         "Caf\xC3\xA9 & Cr\xC3\xA8me (1)", 73100},
        {"playlist takes its first entry",
         R"json({"_type": "playlist", "title": "List", "entries": [{"title": "First", "url": "http://h/a.m3u8", "protocol": "m3u8_native", "manifest_url": "http://h/a.m3u8", "filesize_approx": 5e5}, {"title": "Second"}]})json",
         true, "First", 500000},
        {"merged parts", R"json({"requested_formats": [{"url": "http://h/v", "protocol": "http_dash_segments", "manifest_url": "http://h/m.mpd"}, {"url": "http://h/a", "protocol": "http"}]})json",
         true, "", -1},
        {"no title is no fault", R"json({"url": "HTTP://h/v", "protocol": "http", "title": 7, "filesize": null})json", true,
         "", -1},
        {"file on the page", R"json({"title": "t", "url": "file:///etc/passwd", "protocol": "file"})json", false, "", -1},
        {"file behind http", R"json({"title": "t", "url": "file:///etc/passwd", "protocol": "http"})json", false, "", -1},
        {"local manifest", R"json({"title": "t", "url": "http://h/s", "protocol": "m3u8_native", "manifest_url": "file:///x.m3u8"})json",
         false, "", -1},
        {"a merge with one local part", R"json({"requested_formats": [{"url": "http://h/v", "protocol": "http"}, {"url": "file:///a", "protocol": "file"}]})json",
         false, "", -1},
        {"ffmpeg's own downloader", R"json({"url": "http://h/a.m3u8", "protocol": "m3u8"})json", false, "", -1},
        {"no url and no formats", R"json({"title": "t", "protocol": "http"})json", false, "", -1},
        {"empty playlist", R"json({"_type": "playlist", "entries": []})json", false, "", -1},
        {"not JSON", "{\"title\": \"t\", \"url\": \n", false, "", -1},
        {"nothing", "ERROR: Unsupported URL\n", false, "", -1},
        {"an array", "[1, 2]\n", false, "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const retrieval::TResolverAnswer answer = ReadResolverAnswer(c.Output);
        EXPECT_EQ(answer.Usable, c.Usable);
        if (!c.Usable) continue;
        EXPECT_EQ(answer.Title, c.Title);
        EXPECT_EQ(answer.Size, c.Size);
        EXPECT_EQ(ReadResolverAnswer(answer.VideoJson).Title, c.Title) << "the video's own description is kept";
    }
}

TEST(ResolverProgress, CountsEveryPartOfAMergeAndNothingElse) {
    retrieval::TResolverProgress progress;
    EXPECT_EQ(progress.Total(), -1);
    // Output arrives in pieces that cut lines anywhere.
    progress.Append("[download] Destination: temp.flv.f0.mp4\nKESTRUNE 835 NA 3340 0\nKESTRUNE 26017 NA 5");
    EXPECT_EQ(progress.Bytes(), 835);
    EXPECT_EQ(progress.Total(), 3340);
    progress.Append("2034 0\nKESTRUNE 26017 26017 NA 0\n[dashsegments] Total fragments: 4\nKESTRUNE 765 NA NA 1\n");
    EXPECT_EQ(progress.Bytes(), 26017 + 765);
    EXPECT_EQ(progress.Total(), -1) << "the sound part's size is not known yet";
    progress.Append("KESTRUNE 45915 45915 NA 1\nKESTRUNE -5 9 9 1\nKESTRUNE x 9 9 1\nKESTRUNEx 1 1 1 1\n");
    EXPECT_EQ(progress.Bytes(), 26017 + 45915);
    EXPECT_EQ(progress.Total(), 26017 + 45915);
    // A huge value is no size, and cannot overflow the sum.
    progress.Append("KESTRUNE 99999999999999999999 NA NA 2\nKESTRUNE 1 99999999999999999 NA 3\n");
    EXPECT_EQ(progress.Bytes(), 26017 + 45915 + 1);
    EXPECT_EQ(progress.Total(), -1);
}

TEST(ResolverFiles, LeftoversGoAndWhatWasMadeTakesTheDownloadsPlace) {
    namespace fs = std::filesystem;
    const std::string folder = ::testing::TempDir() + "resolver-files/";
    const auto make = [&](const std::string& name, size_t size) {
        std::ofstream(folder + name, std::ios::binary) << std::string(size, 'x');
    };
    const auto names = [&] {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) found.insert(entry.path().filename().string());
        return found;
    };
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* name : {"temp.flv", "temp.flv.part-Frag3", "temp.flv.ytdl", "temp.flv.f1.m4a", "temp.avi", "temp.flvx"})
        make(name, 10);
    retrieval::DeleteDownloadFiles(folder, "temp.flv");
    EXPECT_EQ(names(), (std::set<std::string>{"temp.avi", "temp.flvx"}));

    make("temp.flv.mkv", 30);  // a merged result
    make("temp.flv.f0.mp4", 50);
    retrieval::TakeResolvedFile(folder, "temp.flv");
    EXPECT_EQ(fs::file_size(folder + "temp.flv"), 30u);
    retrieval::TakeResolvedFile(folder, "temp.flv");  // a file of its own stays
    EXPECT_EQ(fs::file_size(folder + "temp.flv"), 30u);

    fs::remove(folder + "temp.flv");
    make("temp.flv.f1.m4a", 20);  // a merge that broke off: the larger part
    make("temp.flv.f0.mp4.ytdl", 90);
    retrieval::TakeResolvedFile(folder, "temp.flv");
    EXPECT_EQ(fs::file_size(folder + "temp.flv"), 50u);
    retrieval::DeleteResolverLeftovers(folder, "temp.flv");
    EXPECT_EQ(names(), (std::set<std::string>{"temp.avi", "temp.flv", "temp.flvx"}));
    fs::remove_all(folder);
}

}  // namespace
