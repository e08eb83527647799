#include "second_calendar_menu.h"

#include <QActionGroup>

#include "plain_text.h"

namespace orv::gui {

SecondCalendarMenu::SecondCalendarMenu(QWidget* parent)
    : QMenu(QStringLiteral("Second calendrier"), parent), choices_(SecondCalendarChoices()) {
  setObjectName(QStringLiteral("MSecond"));
  group_ = new QActionGroup(this);
  group_->setExclusive(true);
  // The groups of the correspondence window: none, the 22 of the
  // correspondence, then today's calendars in a menu of their own, so that
  // the menu stays one column high on a small screen at double scale.
  QMenu* world = nullptr;
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    const SecondCalendar& c = choices_[i];
    if (i == 1) addSeparator();
    if (c.kind == SecondCalendar::Kind::kWorld && !world) {
      addSeparator();
      world = addMenu(QStringLiteral("Calendriers d'aujourd'hui"));
      world->setObjectName(QStringLiteral("MSecondMonde"));
    }
    // "&" would be read as a mnemonic in a caption.
    QString caption = FromUtf8(SecondCalendarCaption(c)).replace(QLatin1Char('&'), QLatin1String("&&"));
    if (c.IsNone()) caption = QStringLiteral("&Aucun");
    QAction* a = (world ? world : static_cast<QMenu*>(this))->addAction(caption);
    a->setObjectName(QStringLiteral("MSecond_") + (c.IsNone() ? QStringLiteral("aucun") : FromUtf8(SecondCalendarKey(c))));
    a->setCheckable(true);
    a->setData(static_cast<int>(i));
    group_->addAction(a);
  }
  group_->actions().first()->setChecked(true);
  connect(group_, &QActionGroup::triggered, this, [this](QAction* a) {
    const int i = a->data().toInt();
    if (i >= 0 && i < static_cast<int>(choices_.size())) emit chosen(choices_[static_cast<std::size_t>(i)]);
  });
}

void SecondCalendarMenu::setCurrent(const SecondCalendar& calendar) {
  for (QAction* a : group_->actions()) {
    const int i = a->data().toInt();
    if (i >= 0 && i < static_cast<int>(choices_.size()) && choices_[static_cast<std::size_t>(i)] == calendar) {
      a->setChecked(true);
      return;
    }
  }
}

SecondCalendar SecondCalendarMenu::current() const {
  const QAction* a = group_->checkedAction();
  const int i = a ? a->data().toInt() : 0;
  return i >= 0 && i < static_cast<int>(choices_.size()) ? choices_[static_cast<std::size_t>(i)] : SecondCalendar{};
}

}  // namespace orv::gui
