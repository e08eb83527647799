// The month grid of the calendar frame: a row of weekday names over seven
// columns of day tiles, six rows deep (37 tiles used, Monday first).
//
// The widget only shows: what each tile carries (day number, feasts, moon,
// saint or sun times) is the engine's month model, computed from the year,
// the month and the year's day groups that the main window hands over in
// setMonth(). The saints and sun displays are laid over that model on demand
// and left at the next setMonth().
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include "agendas/agenda_month.h"
#include "mainwindow/month_grid.h"
#include "mainwindow/second_calendar.h"

class QPainter;

namespace orv::gui {

// The parts of a tile under the mouse: its label (the caption, upper part),
// its image (the moon or sun picture) or the tile around them.
enum class TilePart { None, Label, Image, Tile };

class MonthGridView : public QWidget {
  Q_OBJECT

 public:
  // Tile and header sizes in twips; the tiles start 200 twips from the left
  // of the calendar frame, the weekday names 300 twips above their row.
  static constexpr int kColumns = 7;
  static constexpr int kRows = 6;
  // Design geometry of a tile, in twips (15 twips a pixel at 100 %).
  static constexpr int kTileWidthTwips = 1200;
  static constexpr int kTileHeightTwips = 930;
  static constexpr int kHeaderTwips = 300;
  // The moon picture, centred at the foot of the tile (logical pixels).
  static constexpr int kPictureSide = 24;
  static constexpr int kPictureFoot = 3;
  // Captions longer than this many characters open the tile panel.
  static constexpr int kLongCaption = 20;

  explicit MonthGridView(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  // The size at zoom 1.
  static QSize DesignSize();

  // The month in the normal display: year 0..4000, month 1..12 and the
  // year's entries grouped by day (" mm dd   =  label"). Redraws.
  void setMonth(int year, int month, std::vector<orv::DayGroup> dayGroups);
  // The saints display, or back to the normal one when it is already shown.
  void toggleSaints();
  // The sunrise and sunset display at `place`, or back to the normal one.
  void toggleSunTimes(const SunPlace& place);
  // The moonrise and moonset display at `place`, in the legal time of
  // `zone` ("" for the system's), or back to the normal one.
  void toggleMoonTimes(const SunPlace& place, const std::string& zone);

  // The second calendar under each tile's caption (none at first); the
  // tiles keep it through every display. Redraws.
  void setSecondCalendar(const SecondCalendar& calendar);
  const SecondCalendar& secondCalendar() const { return second_; }
  // The tile's line in the second calendar, as drawn (cut with "…" only if
  // the face is wider than the engine's cut allowed), and whole.
  QString secondLine(int i) const;
  QString secondWhole(int i) const;
  static QFont secondLineFont();
  static QColor SecondLineColour();

  const MonthGrid& model() const { return model_; }
  GridMode mode() const { return model_.mode; }
  int year() const { return model_.year; }
  int month() const { return model_.month; }
  // How many times a month was handed over; the start-up draws it only once
  // the calendar frame is ready.
  int monthsShown() const { return monthsShown_; }

  // Tile i, 1..37 (anything else reads as a hidden, empty tile).
  bool tileVisible(int i) const;
  QString caption(int i) const;
  QString tag(int i) const;
  QString moonToolTip(int i) const;
  // The caption as drawn: its lines after wrapping (and eliding), colour and font.
  QStringList captionLines(int i) const;
  QColor captionColour(int i) const;
  QFont captionFont(int i) const;

  // The agendas' events of month `month` of `year` (agenda_month.h), drawn
  // under the feasts of their tiles in the normal display, each in its
  // agenda's colour (`colours`, by the agenda's place in the list; made
  // readable on the black tiles). Set before setMonth(), which draws them
  // with the month they belong to; another month shows none.
  // (month_grid_agendas.cpp)
  void setAgendaLines(int year, int month, orv::MonthAgendaLines lines, std::vector<QColor> colours);
  // Tile i's agenda lines as drawn (elided to the tile), and their colours.
  QStringList agendaLines(int i) const;
  QColor agendaColour(int i, int line) const;
  // The tile's feasts and then its events whole, one a line, with their
  // agendas' names: what the tile panel shows.
  QString captionWithAgendas(int i) const;
  bool hasAgendaLines(int i) const;
  // The events of tile i's day (as setAgendaLines gave them), and the one
  // whose line is drawn under `gridPos` (grid coordinates): its index
  // among them, -1 off the event lines ("+2 autres" included).
  std::vector<orv::AgendaTileLine> agendaEvents(int i) const;
  int agendaLineAt(int i, QPoint gridPos) const;
  // Where the last context menu was asked: the day (0: none) and the event
  // line under the mouse (-1: none; the keyboard's menu is the focused day's).
  std::pair<int, int> contextTarget() const { return contextTarget_; }

  // The grid drawn larger than its design size, tiles, captions, pictures
  // and week numbers alike (1 = the design size, at least 1).
  void setZoom(double zoom);
  double zoom() const { return zoom_; }
  // Grid geometry (below) to the widget's pixels, and back.
  QRect onScreen(const QRect& r) const;
  QPoint toGrid(QPointF widgetPos) const;

  // Geometry at the design size, in logical pixels: the widget's own
  // pixels at zoom 1 (onScreen() maps them at any zoom).
  QRect tileArea() const;                 // the 7 x 6 tiles, below the header band
  QRect tileRect(int i) const;            // tile i, visible or not
  QRect labelRect(int i) const;           // the caption's room, the tile's upper part
  QRect pictureRect(int i) const;         // the moon (or sun) picture
  QRect secondLineRect(int i) const;      // the second calendar's line, under the caption
  QRect headerRect(int column) const;     // the weekday name of column 0 (Monday) .. 6
  QRect dayNumberRect(int i) const;        // the small day number of a text tile, bottom left
  static QFont dayNumberFont();            // its font
  // Today's tile is ringed, besides its red text: a line this wide (logical
  // pixels at zoom 1) along the middle of `todayRingRect`, in a red that
  // stands at 3:1 from the black tile and from the window's ground; under
  // the keyboard's focus frame, the frame's inner half in that red.
  static constexpr qreal kTodayRingWidth = 3;
  QRectF todayRingRect(int i) const;
  QColor todayRingColour() const;
  std::pair<int, TilePart> hitTest(QPoint pos) const;  // {-1, None} off the tiles

  static QColor ColourOf(TileColour c);

  // The ISO week number of each row, small in a column left of the tiles
  // (in the frame's margin, so no tile moves). Off at first.
  void setWeekNumbersShown(bool shown);
  bool weekNumbersShown() const;
  // The column's room left of the tiles, in logical pixels.
  static int WeekColumnWidth();
  static QFont weekNumberFont();
  // Where row `row` (0..5)'s week number is drawn, in the grid's coordinates
  // (left of the tiles, so with a negative x).
  QRect weekNumberRect(int row) const;

  // The day under the keyboard's focus (1..the month's last day), ringed
  // with the focus frame while the grid holds the focus. The arrows move it
  // a day or a week, across the month's ends (the grid asks for the next or
  // previous month, then goes on to the day); Enter or Return opens it.
  int focusedDay() const { return focusDay_; }
  void setFocusedDay(int day);
  // The tile of the focused day, -1 when it has none.
  int focusedTile() const;
  // The focused day as said to screen readers: its date and what its tile
  // holds ("samedi 14 juillet 2024 : Fête nationale").
  QString focusedDayText() const;

 signals:
  // The wheel turned over the grid: `steps` months forward (negative: back).
  void monthStepRequested(int steps);
  // A month or another display was laid on the tiles.
  void monthDrawn();

  // The mouse moved onto another tile or part of a tile; index -1 when it
  // is over no shown tile or has left the grid.
  void tileHovered(int index, orv::gui::TilePart part);
  // The focused day moved to tile `index`.
  void focusedDayMoved(int index);
  // Enter or Return on the focused day, tile `index`: its feasts shown.
  void dayOpened(int index);
  // Shift with Enter or Return on the focused day: its sky asked for.
  void daySkyRequested(int day);
  // Enter or Return on the focused day, or a double click on a tile: a new
  // event asked for on that day (line -1), or the event of line `line` of
  // the tile (agendaEvents) opened.
  void dayActivated(int day, int line);
  // The focus left the grid, or Escape closed what Enter opened.
  void dayClosed();
  // The context menu asked for, by the mouse or the keyboard, to open at
  // `globalPos`.
  void contextMenuAsked(QPoint globalPos);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  struct CaptionText {
    QStringList lines;
    QFont font;
    QColor colour;
    qreal lineHeight = 0;
  };

  void ShowModel(MonthGrid grid);
  void LayOutCaptions();
  CaptionText LayOutCaption(int i) const;
  void KeepPicturesFor(qreal dpr);
  const QPixmap& TileGround(qreal dpr);
  const QPixmap& Picture(int age, bool sun, qreal dpr);
  // The moons of the month shown that Picture has not drawn yet.
  void MakeMissingMoons(qreal dpr);
  void ReportHover(QPoint pos);
  void PaintTodayRing(QPainter& p, int i);

  bool SecondLineShown() const { return !second_.IsNone(); }
  // The agendas' lines (month_grid_agendas.cpp).
  struct AgendaText {
    QStringList lines;
    std::vector<QColor> colours;
    QFont font;
    qreal lineHeight = 0;
    int events = 0;  // the first lines that are events (the rest: "+2 autres")
  };
  // Tile i's events of the month shown, none in another display.
  const std::vector<orv::AgendaTileLine>* AgendaLinesOf(int i) const;
  void LayOutAgendaLines();
  // The caption's room: the label's, less what the events take at its foot.
  QRectF CaptionRoom(int i) const;
  void PaintAgendaLines(QPainter& p, int i);
  struct {
    int year = -1, month = 0;
    orv::MonthAgendaLines lines;
    std::vector<QColor> colours;
  } agendas_;
  std::array<AgendaText, kTileCount> agendaTexts_;

  MonthGrid model_;
  std::vector<orv::DayGroup> dayGroups_;
  SecondCalendar second_;
  std::array<QString, kTileCount> secondLines_;
  std::array<CaptionText, kTileCount> captions_;
  int monthsShown_ = 0;
  std::pair<int, TilePart> hover_{-1, TilePart::None};

  // The pictures at the current pixel ratio: the 31 moons and the sun, and
  // the ground of a tile.
  std::array<QPixmap, 32> pictures_;
  QPixmap tileGround_;
  qreal picturesDpr_ = 0;

  void PlaceWeekColumn();
  QWidget* weekColumn_ = nullptr;  // a sibling in the frame's margin
  bool weekNumbersShown_ = false;
  int wheelAngle_ = 0;             // eighths of a degree not yet stepped
  double zoom_ = 1;

  // The keyboard's day (month_grid_keys.cpp).
  void MoveFocusBy(int days);
  void FocusedDayShown(bool monthChanged);
  void PaintFocusedDay(QPainter& p);
  int LastDay() const;
  int focusDay_ = 1;
  std::pair<int, int> contextTarget_{0, -1};
  int pendingDay_ = 0;    // the day to focus once the month asked for is drawn
  bool pending_ = false;  // (counted back from its end when not positive)
};

}  // namespace orv::gui

Q_DECLARE_METATYPE(orv::gui::TilePart)
