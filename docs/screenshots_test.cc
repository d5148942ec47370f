// Tests the screenshots that word_host takes of the dictionary window on the sample document,
// end to end across the host and the add-in: the window's size, and the coloured lines of
// the word's direction where the window puts them (green #339999 for Basque to Spanish,
// fuchsia #990066 for Spanish to Basque), by sampled pixels.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QColor kGreen(0x33, 0x99, 0x99);
const QColor kFuchsia(0x99, 0x00, 0x66);

// The two lines in pixels of the client area: imgMarra1 at 120, 2280 on the tab strip (itself
// at 120, 240), 6765 twips wide; imgMarra2 at 120, 6120 on the window, 6915 twips wide.
struct Line {
  const char* name;
  int left, top, width;
};
const Line kLines[] = {{"imgMarra1", 16, 168, 451}, {"imgMarra2", 8, 408, 461}};

class DictionaryScreenshots : public testing::Test {
 protected:
  // Runs word_host on the sample document with `steps` after opening it; returns its output.
  // The run is to end with exit status `status`.
  QString run(const QString& steps, int status = 0) {
    QFile script(folder_.filePath("script.txt"));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("open-file sample.txt\n" + steps).toUtf8());
    script.close();
    QProcess host;
    host.setWorkingDirectory(QStringLiteral(ZZ_SAMPLE_DOCUMENTS));
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(QStringLiteral(ZZ_WORD_HOST),
               {"--registry", folder_.filePath("registry.txt"), "--register",
                QStringLiteral(ZZ_ADDIN_LIBRARY), "--script", script.fileName()});
    EXPECT_TRUE(host.waitForFinished(120000));
    EXPECT_EQ(host.exitCode(), status);
    return QString::fromUtf8(host.readAll());
  }
  QString shot(const char* name) { return folder_.filePath(name); }

  QTemporaryDir folder_;
};

// Returns how many pixels of `line` have `colour`, and checks the rows above and below it
// have none: each line is one pixel high.
int line_pixels(const QImage& image, const Line& line, const QColor& colour) {
  int same = 0;
  for (int x = line.left; x < line.left + line.width; ++x) {
    if (image.pixelColor(x, line.top) == colour) ++same;
    EXPECT_NE(image.pixelColor(x, line.top - 1), colour) << line.name << " x=" << x;
    EXPECT_NE(image.pixelColor(x, line.top + 1), colour) << line.name << " x=" << x;
  }
  return same;
}

TEST_F(DictionaryScreenshots, TheLinesHaveTheColourOfTheWordsDirection) {
  const QString output =
      run(QStringLiteral(
              "find liburu\nopen-window dictionary\nscreenshot frmInformazioGehiago \"%1\"\n"
              "find libro\nrepaint frmInformazioGehiago\nscreenshot frmInformazioGehiago \"%2\"\n")
              .arg(shot("basque.png"), shot("spanish.png")));
  struct Case {
    const char* file;
    QColor colour;
    QColor other;
  };
  for (const Case& c :
       {Case{"basque.png", kGreen, kFuchsia}, Case{"spanish.png", kFuchsia, kGreen}}) {
    QImage image(shot(c.file));
    ASSERT_FALSE(image.isNull()) << c.file << "\n" << output.toStdString();
    EXPECT_EQ(image.size(), QSize(493, 420));  // 7395 x 6300 twips
    for (const Line& line : kLines) {
      EXPECT_EQ(line_pixels(image, line, c.colour), line.width) << c.file << " " << line.name;
      EXPECT_EQ(line_pixels(image, line, c.other), 0) << c.file << " " << line.name;
      // Nothing of the line's colour past its end.
      EXPECT_NE(image.pixelColor(line.left + line.width + 2, line.top), c.colour) << c.file;
    }
  }
}

TEST_F(DictionaryScreenshots, AWindowThatIsNotLoadedIsNamedAndNoFileIsWritten) {
  const QString output =
      run(QStringLiteral("screenshot frmInformazioGehiago \"%1\"\n").arg(shot("none.png")), 1);
  EXPECT_TRUE(output.contains("no screenshot: no form frmInformazioGehiago is loaded"))
      << output.toStdString();
  EXPECT_FALSE(QFile::exists(shot("none.png")));
}

// A screenshot replaces its file whole through a temporary file: the old picture is gone, a
// link to it stays a link, and nothing else is left in the folder.
TEST_F(DictionaryScreenshots, AScreenshotReplacesItsFileWholeAndFollowsLinks) {
  QFile old(shot("old.png"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("not a picture");
  old.close();
  ASSERT_TRUE(QFile::link(shot("old.png"), shot("link.png")));
  const QString output =
      run(QStringLiteral(
              "find liburu\nopen-window dictionary\nscreenshot frmInformazioGehiago \"%1\"\n")
              .arg(shot("link.png")));
  EXPECT_FALSE(QImage(shot("old.png")).isNull()) << output.toStdString();
  EXPECT_TRUE(QFileInfo(shot("link.png")).isSymLink());
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"link.png", "old.png", "registry.txt", "script.txt"}));
}

}  // namespace
