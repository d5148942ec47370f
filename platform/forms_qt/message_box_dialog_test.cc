// Tests of the message boxes as dialogs: what the dialog shows, and that a real key press
// closes it and lets show_message_box return.
#include "platform/forms_qt/message_box_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace platform::forms_qt {
namespace {

// Every icon case uses the same text, which mixes LF, CR LF and a lone CR, and expects each as one
// LF; kOkOnly is passed, and one OK button is expected.
TEST(MessageBoxDialog, ShowsCaptionTextIconAndOneOkButton) {
  struct Case {
    MessageBoxIcon icon;
    QMessageBox::Icon shown;
  };
  const Case cases[] = {
      {MessageBoxIcon::kNone, QMessageBox::NoIcon},
      {MessageBoxIcon::kExclamation, QMessageBox::Warning},
      {MessageBoxIcon::kCritical, QMessageBox::Critical},
      {MessageBoxIcon::kInformation, QMessageBox::Information},
      {MessageBoxIcon::kQuestion, QMessageBox::Question},
  };
  for (const Case& c : cases) {
    auto dialog =
        make_message_box_dialog({u"Ustekabeko errorea gertatu da (13 zenbakia).\nbi\r\nhiru\rlau",
                                 u"Trobisk", MessageBoxButtons::kOkOnly, c.icon});
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Trobisk"));
    EXPECT_EQ(dialog->text(),
              QStringLiteral("Ustekabeko errorea gertatu da (13 zenbakia).\nbi\nhiru\nlau"));
    EXPECT_EQ(dialog->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog->icon(), c.shown);
    ASSERT_EQ(dialog->buttons().size(), 1);
    EXPECT_EQ(dialog->standardButton(dialog->buttons()[0]), QMessageBox::Ok);
    // defaultButton returns a QPushButton*, cast here to compare with the QAbstractButton* entries
    // of buttons().
    EXPECT_EQ(static_cast<QAbstractButton*>(dialog->defaultButton()), dialog->buttons()[0]);
    EXPECT_EQ(dialog->escapeButton(), dialog->buttons()[0]);
  }
}

TEST(MessageBoxDialog, ModalBoxReturnsWhenEnterOrEscIsPressed) {
  DialogMessageBoxSink sink;
  // show_message_box then reaches a real modal dialog; the previous sink is restored at the end so
  // other tests keep theirs.
  MessageBoxSink* previous = set_message_box_sink(&sink);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    QString seen_title;
    // A zero-delay timer fires only once the dialog's own event loop runs, so it finds the dialog
    // modal, records its title and presses the key on it.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      seen_title = dialog->windowTitle();
      QTest::keyClick(dialog, key);
    });
    // Blocks until the key pressed by the timer closes the dialog through its default or escape
    // button.
    show_message_box({u"Trobisk hiztegia ez dago kargatua!", u"Trobisk ZA/NO Hiztegia"});
    EXPECT_EQ(seen_title, QStringLiteral("Trobisk ZA/NO Hiztegia"));
    // No modal widget is left, so the next key's timer finds the new dialog and not a leftover
    // one.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  set_message_box_sink(previous);
}

}  // namespace
}  // namespace platform::forms_qt
