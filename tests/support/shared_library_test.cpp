// Tests of the libraries opened when first needed.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>

namespace numvex {
namespace {

TEST(TSharedLibrary, OpensTheFirstNameFoundAndGivesItsFunctions) {
  // The first name does not exist, so the next one is opened; Function gives a callable of the
  // type named by its template argument.
  const TSharedLibrary library{"libnumvex-none.so.9", "libc.so.6"};
  const auto length = library.Function<decltype(std::strlen)>("strlen");
  EXPECT_EQ(length("numvex"), 6u);
  // An unknown symbol throws rather than giving an empty function.
  EXPECT_THROW(library.Function<void()>("numvex_no_such_function"), TSharedLibraryError);
}

TEST(TSharedLibrary, NoLibraryFoundThrowsNamingWhatWasTried) {
  try {
    // When no name opens, the error lists the names tried.
    const TSharedLibrary library{"libnumvex-none.so.9"};
    FAIL() << "opened";
  } catch (const TSharedLibraryError& error) {
    EXPECT_NE(std::string(error.what()).find("libnumvex-none.so.9"), std::string::npos);
  }
}

}  // namespace
}  // namespace numvex
