#include <QtTest>

#include "ui/hauptfenster.h"

class TestHauptfenster : public QObject {
  Q_OBJECT

 private slots:
  void oeffnetUndSchliesst() {
    talvenir::TForm1 fenster;
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QCOMPARE(fenster.windowTitle(),
             QStringLiteral("Talvenir - Compensation payments for the protection of Maculinea butterflies Version 01/06"));
    QVERIFY(fenster.close());
  }
};

QTEST_MAIN(TestHauptfenster)
#include "test_hauptfenster.moc"
