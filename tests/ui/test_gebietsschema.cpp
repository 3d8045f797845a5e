// The window on a German desktop: the C library's locale and Qt's are both
// German, as when a user with LANG=de_DE.UTF-8 starts the program. Every
// number the window writes has ASCII digits and a decimal comma, whatever
// printf would make of it; the expected texts are written out here.
#include <QLocale>
#include <QtTest>
#include <memory>

#include "abnahme_benutzer.h"
#include "common/gebietsschema.h"
#include "fensterhilfen.h"

using namespace talvenir;
using namespace talvenir::test;

namespace {

const QString kEuro = QStringLiteral("\u20AC");

}  // namespace

class TestGebietsschema : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    schema_ = std::make_unique<CGebietsschema>(kDeutsch);
    QVERIFY2(schema_->gesetzt(), schema_->fehlt().c_str());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }

  void cleanupTestCase() {
    QLocale::setDefault(QLocale::c());
    schema_.reset();
  }

  // A session over the compiled-in region: the table before and after the
  // costs, the total of a payment, the charts after a simulation, every zoom
  // factor.
  void zahlenImFenster() {
    Testfenster f;
    QVERIFY(f.zeigen());
    // Areas and the costs not yet calculated.
    QCOMPARE(f->StringGrid1->cell(3, 1), QStringLiteral("1,160"));
    QCOMPARE(f->StringGrid1->cell(3, 4), QStringLiteral("30,120"));
    QCOMPARE(f->StringGrid1->cell(9, 1), QStringLiteral("0,00"));
    QCOMPARE(f->StringGrid1->cell(10, 1), QStringLiteral("0,00"));

    // Every year, last week of May, no second cut: meadow 1 costs
    // 110.162 + 100 + 10 - 50 per ha on 1.16 ha.
    QVERIFY(waehlenMitMaus(f->cmbGefJahre, 0));
    QVERIFY(waehlenMitMaus(f->cmbgefWochen, 1));
    QVERIFY(waehlenMitMaus(f->cmbGefMonate, 0));
    klicken(f->btnberechnekosten);
    QCOMPARE(f->StringGrid1->cell(9, 1), QStringLiteral("170,16"));
    QCOMPARE(f->StringGrid1->cell(10, 1), QStringLiteral("197,39"));

    tippen(f->txtBudget, QStringLiteral("1000"));
    klicken(f->btnangebotberechnen);
    QCOMPARE(f->Label1->text(), "=> Payment per hectare = " + kEuro + "164");
    QCOMPARE(f->lblGesamtkosten->text(), "Gesamtkosten sind: 203,36 " + kEuro);

    klicken(f->btnzeigeFlaechen);
    tippen(f->txtPasses, QStringLiteral("2"));
    tippen(f->txtTime, QStringLiteral("10"));
    klicken(f->btnSimulate);
    QCOMPARE(texte(achsenzahlen(f->Chart1, Qt::AlignBottom)), (QStringList{"5", "6", "7", "8", "9", "10"}));
    QCOMPARE(texte(achsenzahlen(f->Chart1, Qt::AlignLeft)), (QStringList{"0", "20", "40", "60", "80", "100"}));
    // The quasi-extinction chart, which the window keeps hidden, given room
    // beside it: its probabilities are the window's only fractional axis.
    f->Chart2->setGeometry(f->Chart1->geometry());
    f->Chart2->show();
    f->Chart2->raise();
    QCOMPARE(texte(achsenzahlen(f->Chart2, Qt::AlignLeft)), (QStringList{"0", "0,2", "0,4", "0,6", "0,8", "1"}));
    f->Chart2->hide();

    QVERIFY(waehlenMitMaus(f->cmbArt, 2));
    klicken(f->Inzidenz);
    const std::pair<Qt::Key, const char*> schritte[] = {
        {Qt::Key_Right, "Zoom = 2,00"}, {Qt::Key_Right, "Zoom = 3,00"}, {Qt::Key_Left, "Zoom = 2,00"},
        {Qt::Key_Left, "Zoom = 1,00"},  {Qt::Key_Left, "Zoom = 0,67"},  {Qt::Key_Left, "Zoom = 0,50"},
        {Qt::Key_Left, "Zoom = 0,33"},
    };
    for (const auto& [taste, text] : schritte) {
      zoomTaste(f->TrackBar1, taste);
      QCOMPARE(f->lblZoom->text(), QString::fromLatin1(text));
    }
  }

 private:
  std::unique_ptr<CGebietsschema> schema_;
};

QTEST_MAIN(TestGebietsschema)
#include "test_gebietsschema.moc"
