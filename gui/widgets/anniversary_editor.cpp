#include "anniversary_editor.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "feasts/anniversaries.h"
#include "feasts/anniversary_editing.h"
#include "save_failure.h"
#include "twips.h"
#include "palette.h"
#include "plain_text.h"

namespace orv::gui {
namespace {

// Frame3 and its layout, in twips; the window places it over the calendar part.
constexpr Place kFrame{0, 0, 8580, 7890};
constexpr Margins kMargins{240, 180, 240, 180};
constexpr int kPartsGap = 120;
constexpr int kFieldColumnsGap = 150, kFieldRowsGap = 30;
constexpr int kButtonsGap = 90;

const char* const kHelpText =
    "Si la date comporte une année, vous aurez entre parenthèses l'age de la personne (ou le "
    "nombre d'années écoulées) dans la liste des fêtes. Si vous laissez l'année vide, l'age "
    "n'est pas affiché. Cliquez sur OK après toute modification.";

}  // namespace

AnniversaryEditor::AnniversaryEditor(QString path, QWidget* parent)
    : QFrame(parent), path_(std::move(path)) {
  setObjectName(QStringLiteral("Frame3"));
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);  // it hides the calendar under it
  setFixedSize(SizeOf(kFrame));
  createFields();
  hide();
}

void AnniversaryEditor::createFields() {
  auto* title = new QLabel(QStringLiteral("Anniversaires"), this);
  title->setTextFormat(Qt::PlainText);
  QFont titleFont = title->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
  title->setFont(titleFont);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List4"));
  list_->setSortingEnabled(false);
  list_->setAlternatingRowColors(true);
  connect(list_, &QListWidget::itemClicked, this, &AnniversaryEditor::RowChosen);
  connect(list_, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* item) { RowChosen(item); });

  auto field = [this](const char* name, int maxChars) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    if (maxChars > 0) {
      const int w = edit->fontMetrics().horizontalAdvance(QString(maxChars + 2, QLatin1Char('0')));
      edit->setFixedWidth(w + 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
      edit->setAlignment(Qt::AlignCenter);
    }
    return edit;
  };
  day_ = field("TANI(0)", 2);
  month_ = field("TANI(1)", 2);
  year_ = field("TANI(2)", 4);
  event_ = field("TANI(3)", 0);
  day_->setToolTip(QStringLiteral("Jour, de 1 à 31"));
  month_->setToolTip(QStringLiteral("Mois, de 1 à 12"));
  year_->setToolTip(QStringLiteral("Année d'origine (facultative)"));
  event_->setToolTip(QStringLiteral("L'événement, tel qu'il paraîtra dans la liste des fêtes"));

  auto label = [this](const char* name, const char* caption, QLineEdit* buddy) {
    auto* l = new QLabel(QString::fromUtf8(caption), this);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setBuddy(buddy);
    return l;
  };
  auto* dayLabel = label("Label6(0)", "Jour", day_);
  auto* monthLabel = label("Label6(3)", "Mois", month_);
  auto* yearLabel = label("Label6(2)", "Année", year_);
  auto* eventLabel = label("Label6(1)", "Evenement", event_);

  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  add_ = button("AjAni", "Ajouter");
  change_ = button("ModAni", "Modifier");
  delete_ = button("SupAni", "Supprimer");
  ok_ = button("Command12", "OK");
  ok_->setDefault(false);
  connect(add_, &QPushButton::clicked, this, &AnniversaryEditor::AddRow);
  connect(change_, &QPushButton::clicked, this, &AnniversaryEditor::ChangeRow);
  connect(delete_, &QPushButton::clicked, this, &AnniversaryEditor::DeleteRow);
  connect(ok_, &QPushButton::clicked, this, &AnniversaryEditor::Save);

  help_ = new QLabel(QString::fromUtf8(kHelpText), this);
  help_->setObjectName(QStringLiteral("Label7"));
  help_->setTextFormat(Qt::PlainText);
  help_->setWordWrap(true);
  QPalette pal = help_->palette();
  pal.setColor(QPalette::WindowText, kNavy);
  help_->setPalette(pal);

  // Day, month and year side by side, each under its caption; the event
  // below them, as wide as the panel.
  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(Tw(kFieldColumnsGap));
  fields->setVerticalSpacing(Tw(kFieldRowsGap));
  fields->addWidget(dayLabel, 0, 0);
  fields->addWidget(monthLabel, 0, 1);
  fields->addWidget(yearLabel, 0, 2);
  fields->addWidget(day_, 1, 0);
  fields->addWidget(month_, 1, 1);
  fields->addWidget(year_, 1, 2);
  fields->setColumnStretch(3, 1);
  fields->addWidget(eventLabel, 2, 0, 1, 4);
  fields->addWidget(event_, 3, 0, 1, 4);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(Tw(kButtonsGap));
  buttons->addWidget(add_);
  buttons->addWidget(change_);
  buttons->addWidget(delete_);
  buttons->addStretch();
  buttons->addWidget(ok_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(MarginsOf(kMargins));
  layout->setSpacing(Tw(kPartsGap));
  layout->addWidget(title);
  layout->addWidget(list_, 1);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  layout->addWidget(help_);

  // Tab goes down the panel as the eye does.
  setTabOrder(list_, day_);
  setTabOrder(day_, month_);
  setTabOrder(month_, year_);
  setTabOrder(year_, event_);
  setTabOrder(event_, add_);
  setTabOrder(add_, change_);
  setTabOrder(change_, delete_);
  setTabOrder(delete_, ok_);
}

void AnniversaryEditor::Open() {
  // Asked for again while open: the edits not yet saved stay.
  if (isVisible()) {
    raise();
    return;
  }
  list_->clear();
  keptLines_.clear();
  // A missing file is an empty list.
  const AnniversaryListing listing =
      path_.isEmpty() ? AnniversaryListing{}
                      : ListAnniversaries(ReadAnniversaryLines(QFile::encodeName(path_).toStdString()));
  for (const std::string& row : listing.rows) list_->addItem(FromUtf8(row));
  keptLines_ = listing.keptLines;
  show();
  raise();
  day_->setFocus();
}

void AnniversaryEditor::RowChosen(QListWidgetItem* item) {
  if (item == nullptr) return;
  const AnniversaryFields f = FieldsOfRow(item->text().toStdString());
  day_->setText(FromUtf8(f.day));
  month_->setText(FromUtf8(f.month));
  year_->setText(FromUtf8(f.year));
  event_->setText(FromUtf8(f.event));
}

void AnniversaryEditor::NormaliseAnniversaryFields() {
  AnniversaryFields f{day_->text().toStdString(), month_->text().toStdString(),
                      year_->text().toStdString(), event_->text().toStdString()};
  orv::NormaliseAnniversaryFields(f);
  day_->setText(FromUtf8(f.day));
  month_->setText(FromUtf8(f.month));
  year_->setText(FromUtf8(f.year));
  event_->setText(FromUtf8(f.event));
}

void AnniversaryEditor::ClearAnniversaryFields() {
  for (QLineEdit* e : {day_, month_, year_, event_}) e->clear();
}

QString AnniversaryEditor::RowFromFields() {
  NormaliseAnniversaryFields();
  const AnniversaryFields f{day_->text().toStdString(), month_->text().toStdString(),
                            year_->text().toStdString(), event_->text().toStdString()};
  if (const auto problem = AnniversaryFieldsProblem(f)) {
    QMessageBox::warning(this, QStringLiteral("Anniversaires"), FromUtf8(*problem));
    return {};
  }
  return FromUtf8(AnniversaryRow(f));
}

void AnniversaryEditor::AddRow() {
  const QString row = RowFromFields();
  if (row.isEmpty()) return;
  // The fields keep their text, ready for a similar entry.
  list_->addItem(row);
  list_->scrollToBottom();
}

void AnniversaryEditor::ChangeRow() {
  QListWidgetItem* selected = list_->currentItem();
  if (selected == nullptr || !selected->isSelected()) return;
  const QString row = RowFromFields();
  if (row.isEmpty()) return;
  {
    // The changed row goes to the end of the list, and so of the file.
    const QSignalBlocker quiet(list_);
    delete list_->takeItem(list_->row(selected));
    list_->addItem(row);
    list_->setCurrentRow(-1);
  }
  list_->scrollToBottom();
  ClearAnniversaryFields();
}

void AnniversaryEditor::DeleteRow() {
  QListWidgetItem* selected = list_->currentItem();
  if (selected == nullptr || !selected->isSelected()) return;
  {
    const QSignalBlocker quiet(list_);
    delete list_->takeItem(list_->row(selected));
    list_->setCurrentRow(-1);
  }
  ClearAnniversaryFields();
}

void AnniversaryEditor::Save() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(list_->count()));
  for (int i = 0; i < list_->count(); ++i) rows.push_back(list_->item(i)->text().toStdString());
  const std::string bytes = EncodeAnniversaryFile(AnniversaryFileText(rows, keptLines_));

  // Written whole or not at all: a failed write leaves the former file.
  QString error;
  if (path_.isEmpty()) {
    error = QStringLiteral("aucun dossier de données personnel n'est disponible.");
  } else {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    // Unbuffered, so that a write the disk refuses (full) is seen here and
    // the former file is kept, rather than reported at commit time or not at all.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit())
      error = SaveFailureReason(path_, file.errorString());
  }
  QApplication::restoreOverrideCursor();
  if (!error.isEmpty()) {
    // The list stays as it is, for another try.
    QMessageBox::warning(this, QStringLiteral("Anniversaires"),
                         QStringLiteral("Les anniversaires n'ont pas pu être enregistrés dans le "
                                        "fichier « %1 » : %2\n\nLa liste reste ouverte : corrigez "
                                        "le problème puis cliquez de nouveau sur OK.")
                             .arg(QDir::toNativeSeparators(path_), error));
    return;
  }
  // The parsed copy of the file kept for the feast list is stale now.
  orv::ForgetLoadedAnniversaries();
  ClearAnniversaryFields();
  hide();
  emit saved();
}

}  // namespace orv::gui
