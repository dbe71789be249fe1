#pragma once
#include "vcl/TWinControl.h"

namespace app {

// The edit takes a link dragged from a web browser: the first dropped item
// becomes its text, as if it had been pasted there.
void TakeDroppedLinks(vcl::TWinControl& edit);

}  // namespace app
