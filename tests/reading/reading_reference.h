// The data reading as it stood before its lines were handed to the parser in place: the reference of
// the differential reading test (reading_reference.cpp says more).
#pragma once
#include "io/reading.h"

#include <cstdio>
#include <string_view>

namespace reading_reference {

zl::ReadResult readDataStream(zl::Document& doc, zl::ReadingState& state, std::FILE* f, std::string_view head,
                              zl::UiPort& ui);
zl::ReadResult readDataText(zl::Document& doc, zl::ReadingState& state, std::string_view text,
                            zl::UiPort& ui);

} // namespace reading_reference
