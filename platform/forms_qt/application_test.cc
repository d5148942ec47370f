// A test program of the application's scope, which must be the process's only one: the end
// steps run the last registered first, while the application is there; an object they leave to
// deleteLater goes before the application; when the scope ends, no application is left.
#include <QApplication>
#include <QPointer>
#include <cstdio>
#include <string>

#include "platform/forms_qt/application.h"

namespace {

int failures = 0;

void expect(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "failed: %s\n", what);
    ++failures;
  }
}

}  // namespace

int main() {
  std::string order;
  QPointer<QObject> left_to_the_loop;
  bool deleted_with_the_application_there = false;
  {
    platform::forms_qt::ApplicationScope scope;
    expect(QCoreApplication::instance() == nullptr, "no application before it is needed");
    expect(platform::forms_qt::ensure_application(true), "the application is made");
    QApplication* made = qApp;
    expect(made != nullptr, "the application is there");
    expect(platform::forms_qt::ensure_application(true) && qApp == made, "made once");
    platform::forms_qt::before_application_ends([&] {
      order += "first registered;";
      expect(qApp == made, "the application outlives the steps");
    });
    platform::forms_qt::before_application_ends([&] {
      order += "last registered;";
      auto* object = new QObject;
      QObject::connect(object, &QObject::destroyed, [&] {
        deleted_with_the_application_there = QCoreApplication::instance() != nullptr;
      });
      object->deleteLater();
      left_to_the_loop = object;
    });
  }
  expect(order == "last registered;first registered;", "the last registered step runs first");
  expect(left_to_the_loop.isNull() && deleted_with_the_application_there,
         "what a step leaves to deleteLater goes before the application");
  expect(QCoreApplication::instance() == nullptr, "no application after the scope");
  return failures == 0 ? 0 : 1;
}
