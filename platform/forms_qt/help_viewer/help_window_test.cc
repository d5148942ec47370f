// Tests of the help viewer's window: a help page under its help-file name is shown as HTML
// with its title; a missing page is refused with its reason.
#include "platform/forms_qt/help_viewer/help_window.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace platform::forms_qt {
namespace {

TEST(HelpWindow, ShowsTheHtmlOfAHelpFileWithItsTitle) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("Trobisk_gazt.hlp");
  QFile page(path);
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write(
      "<html><head><meta charset=\"utf-8\"><title>Ayuda de Trobisk</title></head>"
      "<body><h1>Diccionario</h1><p>Traducci\xC3\xB3n <b>r\xC3\xA1pida</b></p></body></html>");
  page.close();

  QString problem;
  std::unique_ptr<QTextBrowser> window = make_help_window(path, &problem);
  ASSERT_NE(window, nullptr) << problem.toStdString();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Ayuda de Trobisk"));
  EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("Traducción rápida")));
  EXPECT_FALSE(window->toPlainText().contains(QStringLiteral("<b>")));  // read as HTML
}

TEST(HelpWindow, PageWithoutTitleIsTitledWithItsFileName) {
  QTemporaryDir folder;
  const QString path = folder.filePath("Trobisk_eusk.hlp");
  QFile page(path);
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<p>Laguntza</p>");
  page.close();
  QString problem;
  auto window = make_help_window(path, &problem);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Trobisk_eusk.hlp"));
}

TEST(HelpWindow, MissingPageIsRefusedWithItsReason) {
  QString problem;
  EXPECT_EQ(make_help_window(QStringLiteral("/nonexistent/Trobisk_eusk.hlp"), &problem), nullptr);
  EXPECT_TRUE(problem.startsWith(QStringLiteral("cannot read /nonexistent/Trobisk_eusk.hlp: ")))
      << problem.toStdString();
}

}  // namespace
}  // namespace platform::forms_qt
