#pragma once

#include <stdexcept>

namespace platform {

// The silent abort: ends the current action after the user was already told
// why. The record toolbar and the event loop swallow it.
struct SilentAbort {};

// A text that does not convert to the type asked for.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
