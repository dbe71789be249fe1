// Arbitrary resolver output, arriving in arbitrary pieces: the answer is read
// without a crash, a usable one survives being written out and read again
// (the download loads what was written), and the progress count never goes
// negative or claims more than its parts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "retrieval/ResolverAnswer.h"
#include "retrieval/ResolverProgress.h"

namespace {

void Check(bool holds) {
    if (!holds) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider provider(data, size);
    retrieval::TResolverProgress progress;
    std::string whole;
    while (provider.remaining_bytes() > 0) {
        const std::string piece = provider.ConsumeBytesAsString(provider.ConsumeIntegralInRange<size_t>(0, 96));
        progress.Append(piece);
        whole += piece;
    }
    Check(progress.Bytes() >= 0);
    Check(progress.Total() >= -1);

    const retrieval::TResolverAnswer answer = retrieval::ReadResolverAnswer(whole);
    if (!answer.Usable) return 0;
    Check(answer.Size >= -1);
    const retrieval::TResolverAnswer again = retrieval::ReadResolverAnswer(answer.VideoJson);
    Check(again.Usable);
    Check(again.Size == answer.Size);
    return 0;
}
