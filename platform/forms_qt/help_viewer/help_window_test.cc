// Tests of the help viewer's window: a help page under its help-file name is shown as HTML
// with its title; a missing page, a page too large and what is no file are refused with their
// reason.
#include "platform/forms_qt/help_viewer/help_window.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QFile>
#include <QTemporaryDir>

namespace platform::forms_qt {
namespace {

// The page is written under a ".hlp" name, so its text shows without the bold tag only because
// make_help_window gives the HTML type instead of letting the browser guess from the extension;
// the meta charset makes the page's non-ASCII bytes read as UTF-8.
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
  // ASSERT ends the test on a null window, so the checks below never use it, and the message shows
  // the refusal reason.
  ASSERT_NE(window, nullptr) << problem.toStdString();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Ayuda de Trobisk"));
  EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("Traducción rápida")));
  // toPlainText reads the laid-out document, so a literal "<b>" there would mean the markup was
  // taken as text.
  EXPECT_FALSE(window->toPlainText().contains(QStringLiteral("<b>")));  // read as HTML
}

// With no <title>, documentTitle is empty and the window falls back to QFileInfo::fileName, the
// bare name without the temporary folder's path.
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

// A missing path passes both early checks (it does not exist, and its size reads as 0), so the
// refusal comes from QFile::open; only the prefix is compared because the rest is Qt's
// errorString.
TEST(HelpWindow, MissingPageIsRefusedWithItsReason) {
  QString problem;
  EXPECT_EQ(make_help_window(QStringLiteral("/nonexistent/Trobisk_eusk.hlp"), &problem), nullptr);
  EXPECT_TRUE(problem.startsWith(QStringLiteral("cannot read /nonexistent/Trobisk_eusk.hlp: ")))
      << problem.toStdString();
}

TEST(HelpWindow, APageOverTheLimitAndWhatIsNoFileAreRefusedUnread) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Sparse files: their size is what counts, never their bytes.
  auto page_of_size = [&](const QString& name, qint64 size) {
    QFile page(folder.filePath(name));
    EXPECT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<p>Laguntza</p>");
    // resize extends the file past the few bytes written without writing the rest, so the size
    // checks run on pages of megabytes without putting them on disk.
    EXPECT_TRUE(page.resize(size));
    return page.fileName();
  };
  const QString fifo = folder.filePath("fifo.hlp");
  // A named pipe exists but is not a regular file, so the first check refuses it before any open
  // is tried.
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const struct {
    QString path;
    QString problem;
  } cases[] = {
      {page_of_size("eleven.hlp", 11 * 1024 * 1024),
       QStringLiteral("refused %1: 11534336 bytes, more than a help page's 4194304")},
      {page_of_size("just_over.hlp", kMaxHelpPageBytes + 1),
       QStringLiteral("refused %1: 4194305 bytes, more than a help page's 4194304")},
      {fifo, QStringLiteral("cannot read %1: not a regular file")},
      {folder.path(), QStringLiteral("cannot read %1: not a regular file")},
  };
  // 11 * 1024 * 1024 = 11534336 and kMaxHelpPageBytes + 1 = 4194305, both above 4 * 1024 * 1024 =
  // 4194304; the folder itself is refused like the pipe. Each expected text takes the path through
  // arg to fill its %1.
  for (const auto& c : cases) {
    QString problem;
    EXPECT_EQ(make_help_window(c.path, &problem), nullptr) << c.path.toStdString();
    EXPECT_EQ(problem, c.problem.arg(c.path));
  }
  // The largest page allowed is shown.
  QString problem;
  // The size check is strictly greater-than, so a page of exactly 4194304 bytes is still opened
  // and shown.
  EXPECT_NE(make_help_window(page_of_size("limit.hlp", kMaxHelpPageBytes), &problem), nullptr)
      << problem.toStdString();
}

}  // namespace
}  // namespace platform::forms_qt
