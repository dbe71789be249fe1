#pragma once
#include <string_view>

namespace app {

// Start's check of the typed address: somewhere in it, in any case, stands
// "http://" or "https://" (what a browser's address bar gives today).
bool LooksLikeWatchAddress(std::string_view address);

}  // namespace app
