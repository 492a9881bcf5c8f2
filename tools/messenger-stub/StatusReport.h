#pragma once
// What the messenger would show as its custom status, read from the current user's registry. It
// only reads: the values belong to whoever wrote them.
#include <string>

namespace vesp::messenger {

// One line, without its end:
//   status user="<id>" 1_W="<text>" 1="<text>" 1_DND=<number> 1_bin="<bytes>"
// Texts are UTF-8 with \ " and control bytes escaped (\\ \" \xNN); a missing value shows as -.
std::string StatusReport();

}  // namespace vesp::messenger
