#include <QApplication>

#include "app/AppSetup.h"
#include "app/ZorvanMain.h"

int main(int argc, char** argv) {
  zorvan::PrepareProcessLocale();
  QApplication app(argc, argv);
  zorvan::SetUpApplication();
  zorvan::TFrmQiming window;
  window.show();
  return QApplication::exec();
}
