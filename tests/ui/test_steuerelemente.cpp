// The behaviour the handlers rely on, each in its one place: an edit's
// change handler, the error edge of every event, the zoom slider's
// notifications, the progress bar, the string grid, and the message boxes.
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>
#include <QMessageBox>
#include <QScrollBar>
#include <QtTest>

#include "fensterhilfen.h"
#include "platform/zahltext.h"
#include "ui/qt_meldungen.h"

using namespace talvenir;
using talvenir::test::Meldungsrekorder;
using talvenir::test::Testfenster;

class TestSteuerelemente : public QObject {
  Q_OBJECT

 private slots:
  // The payment edit's pattern: a handler that resets its own edit runs
  // again, nested, before it goes on; the same text runs nothing.
  void aenderungLaeuftVerschachtelt() {
    QLineEdit edit;
    edit.setText(QStringLiteral("60"));  // the form's text, before the handler is bound
    QStringList protokoll;
    aenderungBinden(&edit, &edit, [&] {
      const QString text = edit.text();
      protokoll << "begin " + text;
      if (text == QStringLiteral("0")) edit.setText(QStringLiteral("60"));
      protokoll << "end " + text + " (edit " + edit.text() + ")";
    });
    edit.setEnabled(false);
    edit.hide();

    edit.setText(QStringLiteral("60"));
    QVERIFY(protokoll.isEmpty());

    edit.setText(QStringLiteral("0"));
    protokoll << "returned";
    QCOMPARE(protokoll, (QStringList{"begin 0", "begin 60", "end 60 (edit 60)", "end 0 (edit 60)", "returned"}));

    protokoll.clear();
    edit.setText(QStringLiteral("164"));
    edit.setText(QStringLiteral("164"));
    QCOMPARE(protokoll, (QStringList{"begin 164", "end 164 (edit 164)"}));
  }

  // The window binds its payment edit that way: every new text, and only a
  // new one, reaches the handler, although the edit is hidden and disabled.
  void zahlungsfeldMeldetJedenNeuenText() {
    Testfenster f;
    QSignalSpy aenderungen(f->txtAngebot, &QLineEdit::textChanged);
    f->txtAngebot->setText(QStringLiteral("60"));
    f->txtAngebot->setText(QStringLiteral("164"));
    f->txtAngebot->setText(QStringLiteral("164"));
    QCOMPARE(aenderungen.count(), 1);
  }

  // Errors of the runtime that end a handler appear in the error box with
  // the "." the box adds; the rest of the handler is skipped and the window
  // goes on with the next event.
  void fehlerkante_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("box");
    QTest::newRow("conversion") << 0 << "'abc' is not a valid integer value" << "'abc' is not a valid integer value.";
    QTest::newRow("file") << 1 << "File not found" << "File not found.";
    QTest::newRow("floating point") << 2 << "Invalid floating point operation" << "Invalid floating point operation.";
    QTest::newRow("text ending in a dot") << 2 << "Stopped." << "Stopped.";
    QTest::newRow("text ending below the dot") << 2 << "Stopped -" << "Stopped -";
    QTest::newRow("memory") << 3 << "" << "Out of memory.";
  }

  void fehlerkante() {
    QFETCH(int, art);
    QFETCH(QString, text);
    QFETCH(QString, box);
    Testfenster f;
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    bool weiter = false;
    f->ereignis([&] {
      const std::string t = text.toStdString();
      switch (art) {
        case 0: throw KonvertierungsFehler(t);
        case 1: throw EinAusgabeFehler(kDateiNichtGefunden, t);
        case 2: throw GleitkommaFehler(t);
        default: throw std::bad_alloc();
      }
      weiter = true;
    });
    QVERIFY(!weiter);
    QCOMPARE(f.meldungen.eintraege.size(), std::size_t{1});
    QVERIFY(f.meldungen.eintraege[0].fehler);
    QCOMPARE(QString::fromStdString(f.meldungen.eintraege[0].text), box);
    QVERIFY(f.d().simuliert);  // the gating step after the failure never ran

    bool naechstes = false;
    f->ereignis([&] { naechstes = true; });
    QVERIFY(naechstes);
    QCOMPARE(f.meldungen.eintraege.size(), std::size_t{1});
  }

  // An error in a handler that runs nested inside another (the edit's
  // change handler inside a click) ends the nested one only, at its own edge.
  void fehlerImVerschachteltenHandler() {
    Testfenster f;
    QLineEdit edit;
    aenderungBinden(&edit, &edit, [&] { f->ereignis([&] { strToInt(edit.text().toStdString()); }); });
    QStringList schritte;
    f->ereignis([&] {
      schritte << "before";
      edit.setText(QStringLiteral("x1"));
      schritte << "after";
    });
    QCOMPARE(schritte, (QStringList{"before", "after"}));
    QCOMPARE(f.meldungen.texte(), std::vector<std::string>{"'x1' is not a valid integer value."});
  }

  // The real message boxes: the text, one OK button, a stop icon for errors,
  // and the program's title; the handler waits until the box is closed.
  void meldungsfenster_data() {
    QTest::addColumn<bool>("fehler");
    QTest::addColumn<int>("symbol");
    QTest::newRow("message") << false << int(QMessageBox::NoIcon);
    QTest::newRow("error box") << true << int(QMessageBox::Critical);
  }

  void meldungsfenster() {
    QFETCH(bool, fehler);
    QFETCH(int, symbol);
    Testfenster f;
    QVERIFY(f.zeigen());
    f->meldungenSetzen(nullptr);
    QString gesehen, titel;
    int gesehenesSymbol = -1, knoepfe = -1;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      gesehen = box->text();
      titel = box->windowTitle();
      gesehenesSymbol = box->icon();
      knoepfe = static_cast<int>(box->buttons().size());
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    const std::string text = "Please select <b>year</b>";
    if (fehler) {
      f->meldungen().fehler(text);
    } else {
      f->meldungen().nachricht(text);
    }
    QCOMPARE(gesehen, QString::fromStdString(text));
    QCOMPARE(gesehenesSymbol, symbol);
    QCOMPARE(knoepfe, 1);
    QCOMPARE(titel, anwendungstitel(QCoreApplication::applicationFilePath()));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void anwendungstitelAusDemProgrammnamen_data() {
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("titel");
    QTest::newRow("plain") << "/usr/bin/talvenir" << "talvenir";
    QTest::newRow("upper case with extension") << "C:/Programme/TALVENIR.EXE" << "Talvenir";
    QTest::newRow("several dots") << "/opt/Tal.Venir.exe" << "Tal";
    QTest::newRow("mixed") << "/x/TaLvEnIr" << "Talvenir";
  }

  void anwendungstitelAusDemProgrammnamen() {
    QFETCH(QString, pfad);
    QFETCH(QString, titel);
    QCOMPARE(anwendungstitel(pfad), titel);
  }

  // The set-up the simulation makes, and its steps: one after every run of
  // either species, ending at Max and staying there.
  void fortschrittsbalken() {
    Testfenster f;
    Fortschritt& balken = f->fortschritt();
    const int laeufe = 3;
    balken.setMax(2 * laeufe + 1);
    balken.setMin(1);
    balken.setPosition(1);
    balken.setStep(1);
    QCOMPARE(f->ProgressBar1->minimum(), 1);
    QCOMPARE(f->ProgressBar1->maximum(), 7);
    QCOMPARE(f->ProgressBar1->value(), 1);
    QList<int> positionen;
    for (int i = 0; i < 2 * laeufe + 2; ++i) {
      balken.stepIt();
      positionen << f->ProgressBar1->value();
    }
    QCOMPARE(positionen, (QList<int>{2, 3, 4, 5, 6, 7, 7, 7}));

    // A second, shorter simulation sets the bar up again from where the first left it.
    balken.setMax(5);
    QCOMPARE(f->ProgressBar1->value(), 5);
    balken.setMin(1);
    balken.setPosition(1);
    QCOMPARE(f->ProgressBar1->value(), 1);
    // Positions outside the range go to its nearest end.
    balken.setPosition(99);
    QCOMPARE(f->ProgressBar1->value(), 5);
    balken.setPosition(-4);
    QCOMPARE(f->ProgressBar1->value(), 1);
    balken.setMin(3);
    QCOMPARE(f->ProgressBar1->value(), 3);
  }

  // The slider's change notification: once per change of position, and once
  // more when the user ends a move with the mouse or the keyboard, also when
  // the position did not change.
  void zoomreglerMeldungen() {
    Testfenster f;
    QVERIFY(f.zeigen());
    Zoomregler* regler = f->TrackBar1;
    regler->show();
    regler->setFocus();
    QSignalSpy meldungen(regler, &Zoomregler::geaendert);

    QTest::keyClick(regler, Qt::Key_Right);  // a step and the key's release
    QCOMPARE(regler->value(), 1);
    QCOMPARE(meldungen.count(), 2);

    meldungen.clear();
    QTest::keyClick(regler, Qt::Key_End);
    QCOMPARE(regler->value(), 2);
    QCOMPARE(meldungen.count(), 2);

    meldungen.clear();
    QTest::keyClick(regler, Qt::Key_Right);  // already at the end: only the release
    QCOMPARE(regler->value(), 2);
    QCOMPARE(meldungen.count(), 1);

    meldungen.clear();
    QTest::keyClick(regler, Qt::Key_A);  // no key of the slider
    QCOMPARE(meldungen.count(), 0);

    // A click on the handle that does not move it ends a move all the same.
    meldungen.clear();
    QStyleOptionSlider option;
    option.initFrom(regler);
    option.orientation = regler->orientation();
    option.minimum = regler->minimum();
    option.maximum = regler->maximum();
    option.sliderPosition = regler->value();
    option.sliderValue = regler->value();
    option.tickPosition = regler->tickPosition();
    option.tickInterval = regler->tickInterval();
    const QRect griff = regler->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, regler);
    QTest::mouseClick(regler, Qt::LeftButton, {}, griff.center());
    QCOMPARE(regler->value(), 2);
    QCOMPARE(meldungen.count(), 1);
  }

  // A chosen item too long for its field shows from its first letter.
  void gewaehlterEintragZeigtSeinenAnfang() {
    Testfenster f;
    QVERIFY(f.zeigen());
    f->cmbGefMonate->setFocus();
    QTest::keyClick(f->cmbGefMonate, Qt::Key_Down);
    QTest::keyClick(f->cmbGefMonate, Qt::Key_Down);
    QCOMPARE(f->cmbGefMonate->currentText(), QStringLiteral("Second cut after 4 weeks"));
    QCOMPARE(f->cmbGefMonate->lineEdit()->cursorPosition(), 0);
  }

  // A chart writes its axis numbers in ASCII digits with the user's decimal
  // separator, as the window writes its other numbers, and groups no digits;
  // a locale with digits of its own keeps its separator only.
  void diagrammzahlenImGebietsschema_data() {
    QTest::addColumn<QLocale>("ort");
    QTest::addColumn<QStringList>("links");
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const QLocale englisch(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << deutsch << QStringList{"0", "0,2", "0,4", "0,6", "0,8", "1"};
    QTest::newRow("English") << englisch << QStringList{"0", "0.2", "0.4", "0.6", "0.8", "1"};
    // Arabic-Indic digits and U+066B, the Arabic decimal separator, in Egypt.
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt)
                            << QStringList{"0", "0\u066B2", "0\u066B4", "0\u066B6", "0\u066B8", "1"};
  }

  void diagrammzahlenImGebietsschema() {
    QFETCH(QLocale, ort);
    QFETCH(QStringList, links);
    const QLocale vorher;
    QLocale::setDefault(ort);
    Diagramm diagramm(QStringLiteral("t"), QStringLiteral("x"), QStringLiteral("y"), nullptr);
    QLocale::setDefault(vorher);
    diagramm.resize(481, 345);
    diagramm.LeftAxis()->setRange(0, 1);
    diagramm.BottomAxis()->setRange(1000, 1300);
    diagramm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&diagramm));
    QCOMPARE(test::texte(test::achsenzahlen(&diagramm, Qt::AlignLeft)), links);
    const QStringList unten = test::texte(test::achsenzahlen(&diagramm, Qt::AlignBottom));
    QVERIFY(unten.size() >= 2);
    QCOMPARE(unten.front(), QStringLiteral("1000"));
    QCOMPARE(unten.back(), QStringLiteral("1300"));
    for (const QString& zahl : unten) QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+$")).match(zahl).hasMatch(), qPrintable(zahl));
  }

  void bildfeldMeldetLosgelasseneMaustasten() {
    Testfenster f;
    QVERIFY(f.zeigen());
    QImage karte(501, 301, QImage::Format_RGB32);
    karte.fill(Qt::white);
    f->Image4->setPicture(karte);
    QSignalSpy losgelassen(f->Image4, &Bildfeld::mausLosgelassen);
    QTest::mouseClick(f->Image4, Qt::RightButton, Qt::ShiftModifier, QPoint(40, 30));
    QCOMPARE(losgelassen.count(), 1);
    const QList<QVariant> a = losgelassen.takeFirst();
    QCOMPARE(a[0].value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(a[1].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    QCOMPARE(a[2].toInt(), 40);
    QCOMPARE(a[3].toInt(), 30);
  }

  // Cells by (column, row); sizing keeps what stays and empties what is new.
  void tabelleZellenUndGroesse() {
    Zellentabelle tabelle(nullptr);
    QCOMPARE(tabelle.rowCount(), 11);
    QCOMPARE(tabelle.colCount(), 5);
    tabelle.setCell(0, 0, QStringLiteral("corner"));
    tabelle.setCell(2, 0, QStringLiteral("head"));
    tabelle.setCell(0, 3, QStringLiteral("side"));
    tabelle.setCell(4, 10, QStringLiteral("last"));
    tabelle.setCell(1, 1, QStringLiteral("body"));
    QCOMPARE(tabelle.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("head"));
    QCOMPARE(tabelle.model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("side"));
    QCOMPARE(tabelle.model()->data(tabelle.model()->index(0, 0)).toString(), QStringLiteral("body"));

    tabelle.setColCount(11);
    tabelle.setRowCount(348);
    QCOMPARE(tabelle.model()->rowCount(), 347);
    QCOMPARE(tabelle.model()->columnCount(), 10);
    QCOMPARE(tabelle.cell(0, 0), QStringLiteral("corner"));
    QCOMPARE(tabelle.cell(2, 0), QStringLiteral("head"));
    QCOMPARE(tabelle.cell(0, 3), QStringLiteral("side"));
    QCOMPARE(tabelle.cell(4, 10), QStringLiteral("last"));
    QCOMPARE(tabelle.cell(1, 1), QStringLiteral("body"));
    QVERIFY(tabelle.cell(10, 347).isEmpty());

    tabelle.setRowCount(4);
    tabelle.setColCount(3);
    QCOMPARE(tabelle.cell(2, 0), QStringLiteral("head"));
    QCOMPARE(tabelle.cell(0, 3), QStringLiteral("side"));
    QVERIFY(tabelle.cell(4, 10).isEmpty());  // gone with its row
    tabelle.setRowCount(11);
    tabelle.setColCount(5);
    QVERIFY(tabelle.cell(4, 10).isEmpty());  // and empty when the row comes back

    // The heading row stays: no fewer than one row and one column.
    tabelle.setRowCount(0);
    tabelle.setColCount(-2);
    QCOMPARE(tabelle.rowCount(), 1);
    QCOMPARE(tabelle.colCount(), 1);
    QCOMPARE(tabelle.cell(0, 0), QStringLiteral("corner"));
  }

  // The heading row and the number column stay in view however far the
  // table scrolls; a heading is never cut off.
  void tabelleKoepfeBleibenSichtbar() {
    Testfenster f;
    QVERIFY(f.zeigen());
    Zellentabelle* t = f->StringGrid1;
    t->setColCount(11);
    t->setRowCount(348);
    for (int r = 1; r < 348; ++r) t->setCell(0, r, QString::number(r));
    t->setCell(0, 0, QStringLiteral("Meadow no."));
    t->setCell(10, 0, QStringLiteral("Cost (\u20AC)"));
    t->setCell(4, 0, QStringLiteral("Altitude (msl)"));
    t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
    t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
    QTest::qWait(20);
    QVERIFY(t->horizontalHeader()->isVisible() && t->verticalHeader()->isVisible());
    QCOMPARE(t->horizontalHeader()->geometry().top(), t->viewport()->geometry().top() - t->horizontalHeader()->height());
    const int untersteZeile = t->verticalHeader()->logicalIndexAt(t->viewport()->height() - 2);
    QCOMPARE(untersteZeile, 346);
    QCOMPARE(t->model()->headerData(untersteZeile, Qt::Vertical).toString(), QStringLiteral("347"));
    const int letzteSpalte = t->horizontalHeader()->logicalIndexAt(t->viewport()->width() - 2);
    QCOMPARE(letzteSpalte, 9);
    QCOMPARE(t->model()->headerData(letzteSpalte, Qt::Horizontal).toString(), QStringLiteral("Cost (\u20AC)"));
    const QFontMetrics fm(t->horizontalHeader()->font());
    QVERIFY(t->horizontalHeader()->sectionSize(3) > fm.horizontalAdvance(QStringLiteral("Altitude (msl)")));
    QVERIFY(t->verticalHeader()->width() > fm.horizontalAdvance(QStringLiteral("Meadow no.")));
  }

  // A cell the user types into keeps the text until a refill.
  void tabelleBearbeiten() {
    Testfenster f;
    QVERIFY(f.zeigen());
    Zellentabelle* t = f->StringGrid1;
    t->setFocus();
    t->setCurrentIndex(t->model()->index(1, 2));  // column 3 of row 2
    // The first key opens the cell's editor, which takes the rest.
    for (const char c : {'a', 'b', 'c'}) QTest::keyClick(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(t->cell(3, 2), QStringLiteral("abc"));
  }

  // A row the user moves takes its texts along and the rows between close
  // up; the header shows the rows in their new order at once.
  void tabelleZeileVerschieben() {
    Zellentabelle t(nullptr);
    t.setColCount(3);
    t.setRowCount(6);
    for (int r = 1; r < 6; ++r) {
      t.setCell(0, r, QString::number(r));
      t.setCell(1, r, QStringLiteral("row %1").arg(r));
    }
    const auto spalte = [&](int c) {
      QStringList s;
      for (int r = 1; r < 6; ++r) s << t.cell(c, r);
      return s;
    };
    t.verticalHeader()->moveSection(0, 3);  // row 1 dragged below row 4
    QCOMPARE(spalte(0), (QStringList{"2", "3", "4", "1", "5"}));
    QCOMPARE(spalte(1), (QStringList{"row 2", "row 3", "row 4", "row 1", "row 5"}));
    for (int i = 0; i < 5; ++i) QCOMPARE(t.verticalHeader()->visualIndex(i), i);

    t.verticalHeader()->moveSection(4, 1);  // row 5 dragged up to second place
    QCOMPARE(spalte(0), (QStringList{"2", "5", "3", "4", "1"}));
    QCOMPARE(t.model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("5"));
  }

  // The user drags the first row by its number down below the third.
  void tabelleZeileMitDerMaus() {
    Testfenster f;
    QVERIFY(f.zeigen());
    Zellentabelle* t = f->StringGrid1;
    for (int r = 1; r < 6; ++r) t->setCell(0, r, QString::number(r));
    QHeaderView* kopf = t->verticalHeader();
    const int x = kopf->width() / 2;
    const auto mitte = [&](int abschnitt) { return kopf->sectionViewportPosition(abschnitt) + kopf->sectionSize(abschnitt) / 2; };
    QTest::mousePress(kopf->viewport(), Qt::LeftButton, {}, QPoint(x, mitte(0)));
    for (int y = mitte(0); y <= mitte(2) + 4; y += 4) QTest::mouseMove(kopf->viewport(), QPoint(x, y));
    QTest::mouseRelease(kopf->viewport(), Qt::LeftButton, {}, QPoint(x, mitte(2) + 4));
    QCOMPARE(t->cell(0, 1), QStringLiteral("2"));
    QCOMPARE(t->cell(0, 3), QStringLiteral("1"));
    QCOMPARE(kopf->visualIndex(0), 0);
    // A click on a heading selects nothing.
    t->clearSelection();
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(x, mitte(4)));
    QVERIFY(!t->selectionModel()->hasSelection());
  }
};

QTEST_MAIN(TestSteuerelemente)
#include "test_steuerelemente.moc"
