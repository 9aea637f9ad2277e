#include <QApplication>
#include <future>
#include <vector>

#include "app/AppSetup.h"
#include "app/ZorvanMain.h"
#include "data/DatabaseCheck.h"

int main(int argc, char** argv) {
  zorvan::PrepareProcessLocale();
  // The reference databases are checked while Qt starts up; the result is
  // needed before the main window opens the naming database.
  auto check = std::async(std::launch::async, [] { return zorvan::RunStartupCheck(); });
  QApplication app(argc, argv);
  zorvan::SetUpApplication();
  const std::vector<zorvan::DatabaseHealth> databases = check.get();
  zorvan::TFrmQiming window;
  window.show();
  zorvan::TellDatabaseCheck(window, databases);
  return QApplication::exec();
}
