#pragma once

#include <string>

#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan::testing {

// The message (UTF-8) of the ConversionError an action throws; "" when it
// throws none.
template <class Action>
std::string ConversionMessage(Action action) {
  try {
    action();
  } catch (const ConversionError& e) {
    return GbkToUtf8(e.what());
  }
  return {};
}

}  // namespace zorvan::testing
