// Libraries opened when first needed, so that a run that never downloads or exports does not load
// them and the many libraries they pull in (tens of milliseconds of every start).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace numvex {

/// A shared library or one of its functions could not be found; the text names which.
class TSharedLibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A shared library opened by the first of its file names the loader finds, and kept open for the
/// rest of the process. Throws TSharedLibraryError when none opens.
class TSharedLibrary {
 public:
  explicit TSharedLibrary(std::initializer_list<const char*> fileNames);
  TSharedLibrary(const TSharedLibrary&) = delete;
  TSharedLibrary& operator=(const TSharedLibrary&) = delete;

  /// The library's function of that name, as a pointer of the type of its declaration:
  /// Function<decltype(curl_easy_init)>("curl_easy_init"). Throws TSharedLibraryError when missing.
  template <class TFunction>
  TFunction* Function(const char* name) const {
    return reinterpret_cast<TFunction*>(Symbol(name));
  }

 private:
  void* Symbol(const char* name) const;

  void* FHandle = nullptr;
  std::string FFileName;
};

}  // namespace numvex
