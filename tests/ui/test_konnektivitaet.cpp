// The hidden button's connectivity computation as the window runs it: results
// in the matrices and in "konnekt.txt" in the current folder, errors in the
// error box with everything left as it was.
#include <QDir>
#include <QtTest>

#include "common/testhilfen.h"
#include "fensterhilfen.h"

using namespace talvenir;

namespace {

// Three meadows on a map of one land use (resistance class 2).
void szene(Deklarationen& d, int x3, int y3) {
  d.patches.assign(kPatchnummern, Tpatch{});
  d.patches[0].typ = 3;
  test::wiesenSetzen(d, {TWiese{.nr = 1, .x = 10, .y = 10, .pixelzahl = 25},
                         TWiese{.nr = 2, .x = 40, .y = 10, .pixelzahl = 50},
                         TWiese{.nr = 3, .x = x3, .y = y3, .pixelzahl = 1}});
  for (auto& w : d.wiesen) w.flaeche = w.pixelzahl / 25.0;
  groesseSetzen(d.zielanteil, d.anzahlwiesen, d.anzahlwiesen);
  groesseSetzen(d.transmission, d.anzahlwiesen, d.anzahlwiesen);
}

}  // namespace

class TestKonnektivitaet : public QObject {
  Q_OBJECT

 private slots:
  void computesTheMatricesAndWritesTheFile() {
    test::Arbeitsordner ordner;
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(ordner.pfad()));
    test::Testfenster f(false);
    szene(f.d(), 10, 40);
    f->ereignis([&] { f->Button2Click(nullptr); });
    QDir::setCurrent(vorher);

    QVERIFY(f.meldungen.eintraege.empty());
    const Deklarationen& d = f.d();
    QCOMPARE(d.konnektivitaet.size(), std::size_t{4});
    QCOMPARE(d.konnektivitaet[1][1], 1.0f);
    // Destination shares of a row add up to one; transfers survive symmetrically.
    QVERIFY(std::abs(d.zielanteil[1][2] + d.zielanteil[1][3] - 1.0f) < 1e-6f);
    QCOMPARE(d.transmission[1][2], d.transmission[2][1]);
    QVERIFY(d.transmission[1][2] > 0.0f && d.transmission[1][2] < 1.0f);
    const std::string datei = test::dateiLesen(ordner / "konnekt.txt");
    QVERIFY(datei.rfind("4\r\n\r\n   1.000   2.000   0.040\r\n\r\n", 0) == 0);
  }

  void aFailureShowsTheErrorBoxAndChangesNothing() {
    test::Arbeitsordner ordner;
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(ordner.pfad()));
    test::Testfenster f(false);
    szene(f.d(), 40, 10);  // meadows 2 and 3 share a centre
    f.d().zielanteil[1][2] = 0.25f;
    f->ereignis([&] { f->Button2Click(nullptr); });
    QDir::setCurrent(vorher);

    QCOMPARE(f.meldungen.texte(), std::vector<std::string>{"Invalid floating point operation."});
    QVERIFY(f.meldungen.eintraege.front().fehler);
    QCOMPARE(f.d().zielanteil[1][2], 0.25f);
    QVERIFY(f.d().konnektivitaet.empty());
    QVERIFY(!std::filesystem::exists(ordner / "konnekt.txt"));
  }
};

QTEST_MAIN(TestKonnektivitaet)
#include "test_konnektivitaet.moc"
