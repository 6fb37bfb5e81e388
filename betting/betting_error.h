// The failures of betting operations, with the user's message.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "support/format.h"
#include "support/translation.h"

namespace numvex {

/// A failed betting operation; what() is the message the user sees: the operation's text, and after
/// an empty line the underlying error.
class TBettingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Runs operation; whatever it throws comes out as TBettingError with message ("…\r\r%s") filled with
/// the error's text; message is a text marked with TranslatableText and is shown in the interface language.
template <class TOperation>
auto WithMessage(const char* message, TOperation operation) -> decltype(operation()) {
  try {
    return operation();
  } catch (const std::exception& error) {
    throw TBettingError(Format(TranslateText("numvex", message), {error.what()}));
  }
}

}  // namespace numvex
