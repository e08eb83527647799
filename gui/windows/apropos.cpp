/*
 * Builds a fixed-size window of centred labels and turns nearly every way of dismissing it into
 * the same signal. The constructor creates the labels, lays them out, and only then installs the
 * window as their event filter and registers the recolouring callback, since both need the
 * finished labels. Mouse releases arrive by two paths, through eventFilter() for those on a label
 * and mouseReleaseEvent() for those on the bare ground. Both end in close(), as the accepted keys
 * do, and closeEvent() then emits closed(). The state the handlers share is hoveredLink_, which
 * decides whether a release on a label follows a link or closes the box.
 */
#include "apropos.h"

#include <QCloseEvent>
#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include "contrast.h"
#include "follow_palette.h"
#include "palette.h"
#include "tool_icons.h"

namespace orv::gui {
namespace {

constexpr auto kSite = "https://orvalis.example.org";
constexpr auto kMail = "contact@orvalis.example.org";

// The box's colours as designed on its cream ground.
constexpr QColor kBoxGround(0xfb, 0xf8, 0xf0);
constexpr QColor kBoxText(0x2b, 0x2b, 0x33);
constexpr QColor kNameRed(0x7a, 0x1f, 0x1f);
constexpr QColor kLinkBlue(0x1d, 0x4f, 0x91);
constexpr QColor kHintGrey(0x8a, 0x84, 0x78);
constexpr QColor kRuleBeige(0xd9, 0xd0, 0xbf);

// Placeholder for a link's colour, filled in by the palette's choice.
QString Link(const QString& href, const QString& text) {
  // The three-argument arg() fills the places in a single pass, so a percent sequence inside href
  // or text is not taken for a place marker. Only the visible text is escaped; href goes into the
  // attribute as given.
  return QStringLiteral("<a href=\"%1\" style=\"color:%3; text-decoration:none\">%2</a>")
      .arg(href, text.toHtmlEscaped(), QStringLiteral("@link@"));
}

QLabel* MakeLabel(const QString& html, int pointSize, QWidget* parent, bool bold = false) {
  auto* l = new QLabel(html, parent);
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  // Forced rather than detected, so the text is read as HTML even when it holds no tag; plain text
  // passed in must already be escaped.
  l->setTextFormat(Qt::RichText);
  QFont f = l->font();
  f.setPointSize(pointSize);
  f.setBold(bold);
  l->setFont(f);
  return l;
}

}  // namespace

QString Apropos::VersionText() {
  // The literals are joined at compile time, so ORVALIS_VERSION has to be a macro that expands to
  // a string literal.
  return QStringLiteral("Version " ORVALIS_VERSION);
}

Apropos::Apropos(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("apropos"));
  setWindowTitle(QStringLiteral("A propos d'Orvalis"));
  setWindowIcon(MakeToolIcon(ToolIcon::Program));
  setAutoFillBackground(true);
  setCursor(Qt::PointingHandCursor);

  auto* icon = new QLabel(this);
  icon->setAlignment(Qt::AlignCenter);
  icon->setPixmap(MakeToolIcon(ToolIcon::Program).pixmap(96, 96));

  auto* name = MakeLabel(QStringLiteral("Orvalis"), 24, this, true);
  name->setObjectName(QStringLiteral("Nom"));
  auto* version = MakeLabel(VersionText(), 11, this);
  version->setObjectName(QStringLiteral("Version"));
  auto* what = MakeLabel(
      QStringLiteral("Calendrier perpétuel de l'an 0 à l'an 4000&nbsp;:<br>Pâques, les fêtes "
                     "de l'année, la lune et la correspondance des calendriers."),
      10, this);

  auto* contact = MakeLabel(Link(QString::fromLatin1(kSite), QString::fromLatin1(kSite)) +
                                QStringLiteral("<br>") +
                                Link(QStringLiteral("mailto:") + QString::fromLatin1(kMail),
                                     QString::fromLatin1(kMail)),
                            10, this);
  contact->setObjectName(QStringLiteral("Contact"));

  const QString sources =
      QStringLiteral("Villes : données GeoNames (%1), licence CC BY 4.0 (%2), extraites et "
                     "réduites.<br>Carte : Natural Earth (%3), domaine public.")
          .arg(Link(QStringLiteral("https://www.geonames.org/"),
                    QStringLiteral("https://www.geonames.org/")),
               Link(QStringLiteral("https://creativecommons.org/licenses/by/4.0/"),
                    QStringLiteral("https://creativecommons.org/licenses/by/4.0/")),
               Link(QStringLiteral("https://www.naturalearthdata.com/"),
                    QStringLiteral("https://www.naturalearthdata.com/")));
  auto* attribution = MakeLabel(sources, 8, this);
  attribution->setObjectName(QStringLiteral("Sources"));

  auto* licence = MakeLabel(
      QStringLiteral("Logiciel libre sous licence GNU GPL version 3 ou ultérieure (%1), "
                     "sans aucune garantie.<br>Éphémérides : Swiss Ephemeris, licence GNU AGPL 3.")
          .arg(Link(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html"),
                    QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html"))),
      8, this);
  licence->setObjectName(QStringLiteral("Licence"));

  auto* hint = MakeLabel(QStringLiteral("Cliquez n'importe où pour revenir au calendrier."), 8,
                         this);

  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Plain);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(36, 28, 36, 18);
  layout->setSpacing(6);
  layout->addWidget(icon);
  layout->addSpacing(4);
  layout->addWidget(name);
  layout->addWidget(version);
  layout->addSpacing(10);
  layout->addWidget(what);
  layout->addSpacing(12);
  layout->addWidget(contact);
  layout->addSpacing(12);
  layout->addWidget(rule);
  layout->addSpacing(4);
  layout->addWidget(attribution);
  layout->addSpacing(4);
  layout->addWidget(licence);
  // Takes up the height left over in the fixed window, which keeps the hint at the bottom edge.
  layout->addStretch();
  layout->addWidget(hint);

  // Runs after the last label is made, because findChildren() sees only those that exist by now; a
  // label added later would get neither the filter nor the link handling. The rule is a plain
  // QFrame, so it is not among them.
  for (QLabel* l : findChildren<QLabel*>()) {
    l->installEventFilter(this);
    if (l->text().contains(QStringLiteral("<a "))) {
      l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
      // With external links on, QLabel would open the address itself and not emit linkActivated,
      // and the handler below would not run.
      l->setOpenExternalLinks(false);
      // QLabel also emits this with an empty string when the pointer moves off a link, which makes
      // a click beside the link close the box again.
      connect(l, &QLabel::linkHovered, this, [this](const QString& link) { hoveredLink_ = link; });
      connect(l, &QLabel::linkActivated, this,
              [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    }
  }

  // Cream as designed; under a dark palette the palette's own ground, each
  // colour of the design made light enough to read on it.
  const QString contactHtml = contact->text(), sourcesHtml = attribution->text();
  // May run again at a palette change, so it starts from the saved HTML: once "@link@" has been
  // replaced in a label, its text has no marker left to replace.
  FollowPalette(this, [=, this] {
    // Asks the application's palette, not the widget's own, which setPalette() below overwrites.
    // Read back from the widget, the cream ground would pass for the natural one and a later
    // switch to a dark palette would be missed.
    const QPalette natural = QApplication::palette(this);
    const bool dark = IsDarkGround(natural.color(QPalette::Window));
    const QColor ground = dark ? natural.color(QPalette::Window) : kBoxGround;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ground);
    pal.setColor(QPalette::WindowText, dark ? natural.color(QPalette::WindowText) : kBoxText);
    setPalette(pal);
    name->setStyleSheet(QStringLiteral("color:%1").arg(Css(ReadableOn(kNameRed, ground))));
    hint->setStyleSheet(QStringLiteral("color:%1").arg(Css(ReadableOn(kHintGrey, ground))));
    // lighter(170) multiplies the ground's brightness by 1.7, so a grey of 40 gives a line of 68,
    // just visible on it.
    rule->setStyleSheet(QStringLiteral("color:%1").arg(Css(dark ? ground.lighter(170) : kRuleBeige)));
    const QString link = Css(ReadableOn(kLinkBlue, ground));
    contact->setText(QString(contactHtml).replace(QStringLiteral("@link@"), link));
    attribution->setText(QString(sourcesHtml).replace(QStringLiteral("@link@"), link));
  });

  setFixedSize(480, 470);
  // Needs the size set just above, as rect() is used to centre the box. With an available area of
  // 1920 x 1040 at the origin, the centres are (959, 519) and (239, 234), so the box goes to (720,
  // 285). Without a screen the position is left to the system.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->availableGeometry();
    move(r.center() - rect().center());
  }
}

bool Apropos::eventFilter(QObject* watched, QEvent* event) {
  // Any mouse button counts. Returning true keeps the release from the label; when a link is
  // hovered the event goes on to the label instead, which activates the link and leaves the box
  // open.
  if (event->type() == QEvent::MouseButtonRelease && hoveredLink_.isEmpty()) {
    close();
    return true;
  }
  // The pointer can leave a label straight from a link; a stale address here would make the next
  // click on another label count as a click on that link.
  if (event->type() == QEvent::Leave) hoveredLink_.clear();
  return QWidget::eventFilter(watched, event);
}

// Gets releases on the bare ground and those the rule passes up. No link can lie there, so
// hoveredLink_ is not consulted.
void Apropos::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  close();
}

void Apropos::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
      event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
    close();
    return;
  }
  // Other keys keep QWidget's default handling.
  QWidget::keyPressEvent(event);
}

void Apropos::closeEvent(QCloseEvent* event) {
  event->accept();
  // Emitted from here so that closing by the title bar is reported just like a click or a key. The
  // window is still visible at this point, as Qt hides it after the close event returns.
  emit closed();
}

}  // namespace orv::gui
