#pragma once

#include <QString>
#include <QStringList>

#include "TestConfig.h"
#include "app/ZorvanMain.h"
#include "calendar/Clock.h"
#include "data/ReferenceStore.h"
#include "windows/InfoMessage.h"

namespace zorvan::testing {

// The program as the window tests run it: the databases of the build, messages
// collected in `messages` instead of shown, today fixed at 2010-03-07 and an
// exit routine that leaves the test running.
inline void PrepareProgram(QStringList& messages) {
  SetProgramDirectory(ZORVAN_BIN_DIR);
  SetInfoMessageHandler([&messages](const QString& text) { messages << text; });
  SetTodayFunction([] { return SolarDate{2010, 3, 7}; });
  TFrmQiming::SetProcessEnd([] {});
}

}  // namespace zorvan::testing
