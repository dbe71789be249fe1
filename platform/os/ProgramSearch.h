#pragma once
// Finds a program the way a shell would, without running one: a name with a
// "/" in it is taken as it stands, any other is looked up in the folders of
// PATH, in order.
#include <string>
#include <string_view>

namespace os {

// The path of an executable regular file for `name`; empty when there is none.
std::string FindProgram(std::string_view name);

}  // namespace os
