// Libraries opened when first needed.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/shared_library.h"

#include <dlfcn.h>

namespace numvex {

TSharedLibrary::TSharedLibrary(std::initializer_list<const char*> fileNames) {
  std::string errors;
  for (const char* fileName : fileNames) {
    // Local symbols: the library's names stay out of the program's own lookups.
    FHandle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (FHandle != nullptr) {
      FFileName = fileName;
      return;
    }
    const char* error = dlerror();
    errors += (errors.empty() ? "" : "; ") + std::string(error != nullptr ? error : fileName);
  }
  throw TSharedLibraryError(errors);
}

void* TSharedLibrary::Symbol(const char* name) const {
  dlerror();
  void* symbol = dlsym(FHandle, name);
  if (symbol == nullptr) throw TSharedLibraryError(FFileName + ": " + name + " not found");
  return symbol;
}

}  // namespace numvex
