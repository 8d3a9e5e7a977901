#pragma once

#include "Exception.h"

namespace pokopon {

// Raised when a text cannot be read as the value asked for.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

} // namespace pokopon
