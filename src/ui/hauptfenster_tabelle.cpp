// The meadow table: one row per meadow, rewritten whole on every call.
#include <QLocale>

#include "platform/zahltext.h"
#include "ui/hauptfenster.h"

namespace talvenir {

// Rewrites the grid from the meadow slots; row 0 takes the headers, so slot 0 is never shown and
// meadow slot r lands in row r.
void TForm1::wiesenanzeigen() {
  const Deklarationen& d = zustand_.deklarationen;
  const std::string trenner = QLocale().decimalPoint().toStdString();
  const auto fest = [&trenner](double wert, int dezimalen) {
    return QString::fromStdString(fensterZahl(wert, dezimalen, trenner));
  };

  // The row count equals anzahlwiesen because the header row stands in for slot 0: with
  // anzahlwiesen 5, rows 0..4 hold the headers and meadows 1..4.
  StringGrid1->setRowCount(d.anzahlwiesen);
  // Eleven columns, matching the header table below and the column numbers 0..10 written per row.
  StringGrid1->setColCount(11);

  static const QString koepfe[11] = {
      QStringLiteral("Meadow no."),   QStringLiteral("x-coordinate"), QStringLiteral("y-coordinate"),
      QStringLiteral("Area (ha)"),    QStringLiteral("Altitude (msl)"), QStringLiteral("Humidity"),
      QStringLiteral("Soil index"),   QStringLiteral("Return"),       QStringLiteral("Mowing regime"),
      QStringLiteral("Cost/hectare"), QStringLiteral("Cost (\u20AC)")};
  for (int spalte = 0; spalte < 11; ++spalte) StringGrid1->setCell(spalte, 0, koepfe[spalte]);

  static const QString nass = QStringLiteral("wet"), trocken = QStringLiteral("dry");
  static const QString niedrig = QStringLiteral("low"), hoch = QStringLiteral("high");
  static const QString konventionell = QStringLiteral("conventional"), gefoerdert = QStringLiteral("promoted");

  // A coded column writes only for the codes 0 and 1; any other code leaves
  // the cell with the text it had.
  const auto kodiert = [this](int spalte, int zeile, int code, const QString& bei0, const QString& bei1) {
    if (code == 0) {
      StringGrid1->setCell(spalte, zeile, bei0);
    } else if (code == 1) {
      StringGrid1->setCell(spalte, zeile, bei1);
    }
  };

  // Stops at anzahlwiesen - 1, the last row setRowCount made.
  for (int r = 1; r <= d.anzahlwiesen - 1; ++r) {
    const TWiese& w = d.wiesen[static_cast<std::size_t>(r)];
    StringGrid1->setCell(0, r, QString::number(w.nr));
    StringGrid1->setCell(1, r, QString::number(w.x));
    StringGrid1->setCell(2, r, QString::number(w.y));
    // Area keeps three decimals, the cost columns two, both with the locale separator read above.
    StringGrid1->setCell(3, r, fest(w.flaeche, 3));
    StringGrid1->setCell(4, r, QString::number(w.hoehe));
    kodiert(5, r, w.feuchte, nass, trocken);
    StringGrid1->setCell(6, r, QString::number(w.bodenzahl));
    kodiert(7, r, w.ertrag, niedrig, hoch);
    // Column 8 shows the flag that btnzeigeFlaechenClick sets from the payment.
    kodiert(8, r, w.regime, konventionell, gefoerdert);
    StringGrid1->setCell(9, r, fest(w.kostenproha, 2));
    StringGrid1->setCell(10, r, fest(w.kostengesamt, 2));
  }
}

}  // namespace talvenir
