#include "videoservice/ClipEncoder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace videoservice {

namespace {

// The clips run at 25 frames a second with a key frame every 2 seconds, so
// that the HLS cut, which copies the streams, can fall every 2 seconds.
constexpr int SegmentSeconds = 2;
constexpr int FramesPerSecond = 25;

// The last argument names what ffmpeg makes.
void RunFfmpeg(std::vector<std::string> args) {
    const std::string target = args.back();
    args.insert(args.begin(), {"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-y"});
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start ffmpeg (is it on PATH?)");
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("lost track of ffmpeg");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("ffmpeg failed to make " + target);
    }
}

// The clip's picture and tone (44100 Hz, beeping once a second) as ffmpeg inputs.
std::vector<std::string> Sources(const TClip& clip) {
    const std::string seconds = std::to_string(clip.Seconds);
    const std::string rate = std::to_string(FramesPerSecond);
    return {"-f", "lavfi", "-i", std::string(clip.Picture) + "=size=320x240:rate=" + rate + ":duration=" + seconds,
            "-f", "lavfi", "-i",
            "sine=frequency=" + std::to_string(clip.ToneHz) + ":beep_factor=2:sample_rate=44100:duration=" + seconds,
            "-map", "0:v", "-map", "1:a", "-ac", "2", "-ar", "44100", "-b:a", "96k", "-b:v", "256k"};
}

std::vector<std::string> With(std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
}

}  // namespace

void EncodeFlv(const TClip& clip, const std::string& target) {
    RunFfmpeg(With(Sources(clip), {"-c:v", "flv", "-c:a", "libmp3lame", "-fflags", "+bitexact", "-flags", "+bitexact",
                                   "-f", "flv", target}));
}

void EncodeMp4(const TClip& clip, const std::string& target) {
    const std::string keyFrames = std::to_string(SegmentSeconds * FramesPerSecond);
    RunFfmpeg(With(Sources(clip), {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-g", keyFrames,
                                   "-keyint_min", keyFrames, "-sc_threshold", "0", "-c:a", "aac", "-movflags",
                                   "+faststart", "-fflags", "+bitexact", "-flags", "+bitexact", "-f", "mp4", target}));
}

void SegmentHls(const std::string& mp4, const std::string& folder) {
    RunFfmpeg({"-i", mp4, "-map", "0", "-c", "copy", "-f", "hls", "-hls_time", std::to_string(SegmentSeconds),
               "-hls_list_size", "0", "-hls_playlist_type", "vod", "-hls_segment_filename",
               folder + "/segment%03d.ts", folder + "/" + std::string(PlaylistName)});
}

}  // namespace videoservice
