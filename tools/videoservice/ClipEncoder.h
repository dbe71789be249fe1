#pragma once
// The ffmpeg runs that make a clip's files from its lavfi test sources. Each
// throws std::runtime_error when ffmpeg cannot be started or fails.
#include <string>

#include "videoservice/TClipLibrary.h"

namespace videoservice {

// Sorenson video (flv1) and MP3 audio in FLV, as a 2011 page streamed it.
void EncodeFlv(const TClip& clip, const std::string& target);

// H.264 and AAC in MP4, as a page of today names in its <video> element;
// a key frame every 2 seconds, so the HLS cut can copy the streams.
void EncodeMp4(const TClip& clip, const std::string& target);

// `mp4` cut into MPEG-TS segments of 2 seconds in the existing `folder`,
// with the playlist PlaylistName that names them.
void SegmentHls(const std::string& mp4, const std::string& folder);

}  // namespace videoservice
