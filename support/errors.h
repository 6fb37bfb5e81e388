// The typed failures of engine operations; the boundary guard of each caller turns them into the user's message.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace numvex {

/// A failure whose text is the user's message as it stands ("Ошибка записи в файл тиражей!\r\r...").
/// Files report TFileError (safe_file.h), texts that do not read TParseError (draw_helpers.h); an
/// operation that adds what failed to such an error throws a TUserError.
class TUserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The user declined what a command asked; the command ends without a message.
class TUserRefusal : public std::runtime_error {
 public:
  TUserRefusal() : std::runtime_error("cancelled by the user") {}
};

}  // namespace numvex
