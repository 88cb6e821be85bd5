#pragma once

#include "foundation/CError.h"

#include <cstdint>

namespace Korvane {

// A row whose stored password cannot be read: the value was altered, or the key file is
// missing, damaged, refused (its mode) or of another installation. A reader that reports it
// loads the row all the same, with an empty password; the stored value stays as it is.
struct tagUnreadablePassword {
    int32_t uLsh;  // the row's key
    // Code 4 (3 when the key file cannot be opened or is refused); the message names the
    // table, the row and the key file.
    CError error;
};

}  // namespace Korvane
