// The tab control's widget.
#include "platform/forms_qt/tab_strip_widget.h"

namespace platform::forms_qt {

TabStripWidget::TabStripWidget(QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this)), panel_(new QFrame(this)) {
  // The headers keep their natural widths, with no scroll buttons, and the bar draws no base line;
  // the panel's frame takes its place.
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setUsesScrollButtons(false);
  panel_->setFrameShape(QFrame::StyledPanel);
  panel_->setFrameShadow(QFrame::Raised);
  panel_->setAutoFillBackground(true);
  panel_->lower();  // behind the tab's controls
}

void TabStripWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

void TabStripWidget::relayout() {
  int header = bar_->sizeHint().height();
  bar_->setGeometry(0, 0, width(), header);
  // The panel starts 2 pixels above the bottom of the headers so that its raised frame meets them.
  // For example, a 24-pixel header puts the panel at y=22 with height()-22.
  panel_->setGeometry(0, header - 2, width(), height() - header + 2);
}

}  // namespace platform::forms_qt
