#include "app/AddressCheck.h"

#include <string>

#include "rtl/TextOps.h"

namespace app {

bool LooksLikeWatchAddress(std::string_view address) {
    std::string lower(address);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return rtl::Pos("http://", lower) > 0 || rtl::Pos("https://", lower) > 0;
}

}  // namespace app
