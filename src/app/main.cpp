#include <QApplication>
#include <vector>

#include "app/AppSetup.h"
#include "app/ZorvanMain.h"
#include "data/DatabaseCheck.h"

int main(int argc, char** argv) {
  zorvan::PrepareProcessLocale();
  QApplication app(argc, argv);
  zorvan::SetUpApplication();
  // Before the main window opens the naming database.
  const std::vector<zorvan::DatabaseHealth> databases = zorvan::RunStartupCheck();
  zorvan::TFrmQiming window;
  window.show();
  zorvan::TellDatabaseCheck(window, databases);
  return QApplication::exec();
}
