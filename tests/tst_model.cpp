/*
 * Tests the lens model with Qt Test. Table rows build an Inputs value, stateFor turns it into a
 * LensState, and computeResults returns a Results whose text fields, FocalLength, FieldHeight and
 * percent label are compared against the row. Other cases check computePlacement geometry across
 * the zoom bar, toInt16 rounding and overflow, formatPattern's digit patterns and decimal
 * separator, and the error numbers thrown by the checked arithmetic helpers. QTest pairs each
 * foo_data with foo by name, and each data function declares its columns in the order its test
 * fetches them.
 */
#include "model/errors.hpp"
#include "model/lens.hpp"
#include "model/numeric.hpp"

#include <QTest>

using namespace zorvane;

namespace {

// One test row's input. The man flag is not part of LensState; it goes to computeResults as a
// separate argument.
struct Inputs {
    std::int16_t objectFactor;
    float zoom;
    float distance;
    float sensor;
    bool metric;
    bool man;
};

// Copies every field except man into a fresh LensState. MetricUnits takes kTrue or kFalse rather
// than a C++ bool.
LensState stateFor(const Inputs& in) {
    LensState s;
    s.ObjectFactor = in.objectFactor;
    s.ZoomValue = in.zoom;
    s.Distance = in.distance;
    s.SensorHeight = in.sensor;
    s.MetricUnits = in.metric ? kTrue : kFalse;
    return s;
}

// The building factor is exactly five times the man's (7200 = 5 × 1440), and
// percentHiddenForOtherTargets depends on that ratio.
constexpr std::int16_t kMan = 1440, kCar = 1280, kBuilding = 7200;
constexpr float kQuarter = 2.7f, kThird = 3.6f, kHalf = 4.8f;

} // namespace

// QTest::addColumn<Inputs> and QFETCH store the struct in a QVariant, which needs this metatype
// declaration.
Q_DECLARE_METATYPE(Inputs)

class TestModel : public QObject {
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void focalLengthRounding_data();
    void focalLengthRounding();
    void sceneHeightDisplay_data();
    void sceneHeightDisplay();
    void percentHiddenForOtherTargets();
    void placement_data();
    void placement();
    void placementIsExactOverTheWholeBar();
    void toInt16_data();
    void toInt16();
    void patterns_data();
    void patterns();
    void arithmeticChecks();
};

// The texts order must match the got list in results. The rows show that distance scales focal
// length but not scene height: zoom 900 at 40 m gives 90mm and 1.6M, while the same zoom at 80 m
// gives 180mm with ObH still 1.6M. Imperial distance is whole feet (40 m → 131ft, 10 m → 33ft),
// while metric keeps one decimal.
void TestModel::results_data() {
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<QStringList>("texts"); // Fl, Vav, Hav, ObH, ObW, Distance
    QTest::addColumn<QString>("percent");   // empty: the label is hidden

    // Fills in the man target, the third sensor and man = true. Only zoom, units and an optional
    // distance vary between rows.
    const auto man = [](float zoom, bool metric, float distance = 40) {
        return Inputs{kMan, zoom, distance, kThird, metric, true};
    };
    QTest::newRow("reset, metric")
        << man(900, true) << "." << QStringList{"90mm", "2.3", "3.0", "1.6M", "2.1M", "40.0M"}
        << "100%";
    QTest::newRow("reset, imperial")
        << man(900, false) << "." << QStringList{"90mm", "2.3", "3.0", "5.2ft", "7.0ft", "131ft"}
        << "100%";
    QTest::newRow("reset, comma separator")
        << man(900, true) << "," << QStringList{"90mm", "2,3", "3,0", "1,6M", "2,1M", "40,0M"}
        << "100%";
    QTest::newRow("monitoring, metric")
        << man(45, true) << "." << QStringList{"4.5mm", "43.6", "58.0", "32.0M", "42.6M", "40.0M"}
        << "5%";
    QTest::newRow("monitoring, imperial")
        << man(45, false) << "."
        << QStringList{"4.5mm", "43.6", "58.0", "105.0ft", "139.6ft", "131ft"} << "5%";
    QTest::newRow("monitoring, imperial, comma")
        << man(45, false) << ","
        << QStringList{"4,5mm", "43,6", "58,0", "105,0ft", "139,6ft", "131ft"} << "5%";
    QTest::newRow("detection, metric")
        << man(90, true) << "." << QStringList{"9.0mm", "22.6", "30.1", "16.0M", "21.3M", "40.0M"}
        << "10%";
    QTest::newRow("detection, imperial")
        << man(90, false) << "."
        << QStringList{"9.0mm", "22.6", "30.1", "52.5ft", "69.8ft", "131ft"} << "10%";
    QTest::newRow("recognition, metric")
        << man(450, true) << "." << QStringList{"45mm", "4.6", "6.1", "3.2M", "4.3M", "40.0M"}
        << "50%";
    QTest::newRow("recognition, imperial")
        << man(450, false) << "." << QStringList{"45mm", "4.6", "6.1", "10.5ft", "14.0ft", "131ft"}
        << "50%";
    QTest::newRow("identification, metric")
        << man(1080, true) << "." << QStringList{"108mm", "1.9", "2.5", "1.3M", "1.8M", "40.0M"}
        << "120%";
    QTest::newRow("identification, imperial")
        << man(1080, false) << "." << QStringList{"108mm", "1.9", "2.5", "4.4ft", "5.8ft", "131ft"}
        << "120%";
    QTest::newRow("zoom 2000, metric")
        << man(2000, true) << "." << QStringList{"200mm", "1.0", "1.4", ".7M", "1.0M", "40.0M"}
        << "222%";
    QTest::newRow("zoom 2000, imperial")
        << man(2000, false) << "." << QStringList{"200mm", "1.0", "1.4", "2.4ft", "3.1ft", "131ft"}
        << "222%";
    QTest::newRow("x 2 at 40 m: 80 m")
        << man(900, true, 80) << "." << QStringList{"180mm", "1.1", "1.5", "1.6M", "2.1M", "80.0M"}
        << "100%";
    // Car and building rows pass man = false and expect an empty percent, so the percent label
    // shows only for the man target.
    QTest::newRow("car, 1/2 inch, metric")
        << Inputs{kCar, 900, 40, kHalf, true, false} << "."
        << QStringList{"135mm", "2.0", "2.7", "1.4M", "1.9M", "40.0M"} << "";
    QTest::newRow("car, 1/2 inch, imperial")
        << Inputs{kCar, 900, 40, kHalf, false, false} << "."
        << QStringList{"135mm", "2.0", "2.7", "4.7ft", "6.2ft", "131ft"} << "";
    QTest::newRow("building, 1/4 inch, zoom 90, 10 m, metric")
        << Inputs{kBuilding, 90, 10, kQuarter, true, false} << "."
        << QStringList{"0.3mm", "151.9", "202.0", "80.0M", "106.4M", "10.0M"} << "";
    QTest::newRow("building, 1/4 inch, zoom 90, 10 m, imperial")
        << Inputs{kBuilding, 90, 10, kQuarter, false, false} << "."
        << QStringList{"0.3mm", "151.9", "202.0", "262.4ft", "349.0ft", "33ft"} << "";
}

// Comparing the six texts as one list makes a failure print every field at once. The percent text
// is checked only when the label is visible.
void TestModel::results() {
    QFETCH(Inputs, in);
    QFETCH(QString, sep);
    QFETCH(QStringList, texts);
    QFETCH(QString, percent);

    // sep becomes the decimal separator in every text with a fraction, as the comma rows show
    // ("2,3", "40,0M").
    const Results r = computeResults(stateFor(in), in.man, sep.toStdString());
    const QStringList got{QString::fromStdString(r.TxtFl),  QString::fromStdString(r.TxtVav),
                          QString::fromStdString(r.TxtHav), QString::fromStdString(r.TxtObH),
                          QString::fromStdString(r.TxtObW), QString::fromStdString(r.TxtDistance)};
    QCOMPARE(got, texts);
    QCOMPARE(r.percentVisible, !percent.isEmpty());
    if (r.percentVisible)
        QCOMPARE(QString::fromStdString(r.LblPercent), percent);
}

// Rows pin the boundaries of focal-length rounding. At zoom 420 the product 10.4999996 becomes
// 10.5 once stored as a single, then halves to even: 10, shown "10mm". At 460, 11.5 halves up to
// 12. At 399, 9.9749994 is not whole, so it keeps one decimal and shows "10.0mm". An empty vav
// skips the angle checks.
void TestModel::focalLengthRounding_data() {
    QTest::addColumn<float>("zoom");
    QTest::addColumn<float>("focalLength");
    QTest::addColumn<QString>("fl");
    QTest::addColumn<QString>("vav");
    QTest::addColumn<QString>("hav");

    // Man, 1/3 inch, 10 m: the product is stored as a single before the whole-number test.
    QTest::newRow("399: 9.9749994 shows 10.0") << 399.f << 9.9749994f << "10.0mm"
                                               << ""
                                               << "";
    QTest::newRow("400: whole 10") << 400.f << 10.f << "10mm"
                                   << ""
                                   << "";
    QTest::newRow("420: 10.4999996 stored 10.5, halves to even") << 420.f << 10.f << "10mm"
                                                                 << "20.4"
                                                                 << "27.1";
    QTest::newRow("460: 11.5 to 12") << 460.f << 12.f << "12mm"
                                     << ""
                                     << "";
    QTest::newRow("500: 12.499999 to 12") << 500.f << 12.f << "12mm"
                                          << ""
                                          << "";
}

// Every row uses the man, the third sensor, 10 m and metric units, so only the zoom moves the
// result.
void TestModel::focalLengthRounding() {
    QFETCH(float, zoom);
    QFETCH(float, focalLength);
    QFETCH(QString, fl);
    QFETCH(QString, vav);
    QFETCH(QString, hav);

    const Results r = computeResults(stateFor({kMan, zoom, 10, kThird, true, true}), true, ".");
    // QCOMPARE on floats is a fuzzy comparison, so this checks the stored value rather than its
    // exact bits.
    QCOMPARE(r.FocalLength, focalLength);
    QCOMPARE(QString::fromStdString(r.TxtFl), fl);
    if (!vav.isEmpty()) {
        QCOMPARE(QString::fromStdString(r.TxtVav), vav);
        QCOMPARE(QString::fromStdString(r.TxtHav), hav);
    }
}

// A field height of exactly 0.75 shows as ".8M": display rounding goes half away from zero, unlike
// the half-to-even rounding of FocalLength. The leading zero is dropped.
void TestModel::sceneHeightDisplay_data() {
    QTest::addColumn<float>("zoom");
    QTest::addColumn<float>("fieldHeight");
    QTest::addColumn<QString>("obh");

    QTest::newRow("1920: exactly 0.75 rounds away from zero") << 1920.f << 0.75f << ".8M";
    QTest::newRow("2000: no leading zero") << 2000.f << 0.72f << ".7M";
}

void TestModel::sceneHeightDisplay() {
    QFETCH(float, zoom);
    QFETCH(float, fieldHeight);
    QFETCH(QString, obh);
    const Results r = computeResults(stateFor({kMan, zoom, 40, kThird, true, true}), true, ".");
    QCOMPARE(r.FieldHeight, fieldHeight);
    QCOMPARE(QString::fromStdString(r.TxtObH), obh);
}

// Both targets use the same zoom, distance and sensor. Only the factor and the man flag differ,
// and the building's 9.0mm keeps a decimal where the man's 45mm is whole.
void TestModel::percentHiddenForOtherTargets() {
    // The building is five times as tall as the man: five times the scene, a fifth the lens.
    const Results man = computeResults(stateFor({kMan, 450, 40, kThird, true, true}), true, ".");
    const Results building =
        computeResults(stateFor({kBuilding, 450, 40, kThird, true, false}), false, ".");
    QVERIFY(!building.percentVisible);
    QCOMPARE(building.FieldHeight, man.FieldHeight * 5);
    QCOMPARE(QString::fromStdString(building.TxtFl), "9.0mm");
    QCOMPARE(QString::fromStdString(man.TxtFl), "45mm");
}

// Width is 4z, height is 3z and left is 1600 − 2z (z = 40: 1600 − 80 = 1520). The rows fit top =
// targetTop − 1.4·z, for example 1500 − 1.4 × 1080 = −12.
void TestModel::placement_data() {
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("targetTop");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("40") << 40.f << 1100 << 1520.0 << 1044.0 << 160 << 120;
    QTest::newRow("45 monitoring") << 45.f << 1100 << 1510.0 << 1037.0 << 180 << 135;
    QTest::newRow("90 detection") << 90.f << 1100 << 1420.0 << 974.0 << 360 << 270;
    QTest::newRow("450 recognition") << 450.f << 1100 << 700.0 << 470.0 << 1800 << 1350;
    QTest::newRow("900 reset") << 900.f << 1100 << -200.0 << -160.0 << 3600 << 2700;
    QTest::newRow("1080 identification") << 1080.f << 1500 << -560.0 << -12.0 << 4320 << 3240;
    QTest::newRow("2000") << 2000.f << 1100 << -2400.0 << -1700.0 << 8000 << 6000;
}

void TestModel::placement() {
    QFETCH(float, zoom);
    QFETCH(int, targetTop);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(int, width);
    QFETCH(int, height);

    const Placement p = computePlacement(zoom, static_cast<std::int16_t>(targetTop));
    QCOMPARE(double(p.left), left);
    // top is compared within 1e-9 rather than exactly, and a failure prints it to 17 significant
    // digits.
    QVERIFY2(std::abs(p.top - top) < 1e-9, qPrintable(QString::number(p.top, 'g', 17)));
    QCOMPARE(int(p.TargetWidth), width);
    QCOMPARE(int(p.TargetHeight), height);
    // TargetScale is the bar value over 1000, so 900 gives 0.9.
    QCOMPARE(p.TargetScale, zoom / 1000.f);
}

// Walks all 1961 integer bar values from 40 to 2000 with a fixed targetTop; only the horizontal
// geometry and the sizes are checked.
void TestModel::placementIsExactOverTheWholeBar() {
    // Every bar value gives a 4z x 3z picture centred at x = 1600.
    for (int z = 40; z <= 2000; ++z) {
        const Placement p = computePlacement(float(z), 1100);
        QCOMPARE(int(p.TargetWidth), 4 * z);
        QCOMPARE(int(p.TargetHeight), 3 * z);
        QCOMPARE(double(p.left) + p.TargetWidth / 2.0, 1600.0);
    }
}

// INT_MIN marks a row that must throw, since no int16 result can equal it. Halves go to even, so
// -32768.5 stays in range at -32768, but 32767.5 rounds to 32768 and overflows.
void TestModel::toInt16_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected"); // INT_MIN: overflow

    QTest::newRow("10.5 to even 10") << 10.5 << 10;
    QTest::newRow("11.5 to even 12") << 11.5 << 12;
    QTest::newRow("-2.5 to even -2") << -2.5 << -2;
    QTest::newRow("-32768.5 to even -32768") << -32768.5 << -32768;
    QTest::newRow("32767.4") << 32767.4 << 32767;
    QTest::newRow("32767.5 rounds to 32768: overflow") << 32767.5 << INT_MIN;
    QTest::newRow("32768 overflows") << 32768.0 << INT_MIN;
    QTest::newRow("-32769 overflows") << -32769.0 << INT_MIN;
}

void TestModel::toInt16() {
    QFETCH(double, value);
    QFETCH(int, expected);
    // A row that returns instead of throwing hits QFAIL. A RuntimeError with any number other than
    // Overflow fails the comparison.
    if (expected == INT_MIN) {
        try {
            zorvane::toInt16(value);
            QFAIL("no overflow");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), ErrorNumber::Overflow);
        }
    } else {
        QCOMPARE(int(zorvane::toInt16(value)), expected);
    }
}

void TestModel::patterns_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<QString>("expected");

    QTest::newRow("##0 131.2") << 131.2 << "##0"
                               << "."
                               << "131";
    QTest::newRow("##0 90") << 90.0 << "##0"
                            << "."
                            << "90";
    QTest::newRow("##0 0.4") << 0.4 << "##0"
                             << "."
                             << "0";
    QTest::newRow("##0 1500") << 1500.0 << "##0"
                              << "."
                              << "1500";
    QTest::newRow("##0 2.5 away from zero") << 2.5 << "##0"
                                            << "."
                                            << "3";
    QTest::newRow("##0.0 4.5") << 4.5 << "##0.0"
                               << "."
                               << "4.5";
    QTest::newRow("##0.0 0.015") << 0.015 << "##0.0"
                                 << "."
                                 << "0.0";
    QTest::newRow("##0.0 9.975") << 9.975 << "##0.0"
                                 << "."
                                 << "10.0";
    QTest::newRow("##0.0 9.975 comma") << 9.975 << "##0.0"
                                       << ","
                                       << "10,0";
    QTest::newRow("##.0 2.2912") << 2.2912 << "##.0"
                                 << "."
                                 << "2.3";
    QTest::newRow("##.0 0.72") << 0.72 << "##.0"
                               << "."
                               << ".7";
    QTest::newRow("##.0 0.75") << 0.75 << "##.0"
                               << "."
                               << ".8";
    QTest::newRow("##.0 0.75 comma") << 0.75 << "##.0"
                                     << ","
                                     << ",8";
    QTest::newRow("##.0 0.04") << 0.04 << "##.0"
                               << "."
                               << ".0";
    QTest::newRow("##.0 105.0") << 105.0 << "##.0"
                                << "."
                                << "105.0";
    QTest::newRow("##.0 99.96 carries") << 99.96 << "##.0"
                                        << "."
                                        << "100.0";
    QTest::newRow("###.0 40") << 40.0 << "###.0"
                              << "."
                              << "40.0";
    QTest::newRow("###.0 0.5") << 0.5 << "###.0"
                               << "."
                               << ".5";
    QTest::newRow("### 100") << 100.0 << "###"
                             << "."
                             << "100";
    QTest::newRow("### 4.44") << 4.44 << "###"
                              << "."
                              << "4";
    QTest::newRow("### 0.3") << 0.3 << "###"
                             << "."
                             << "";
    QTest::newRow("### 0.5 rounds up to 1") << 0.5 << "###"
                                            << "."
                                            << "1";
    QTest::newRow("##.0 single 0.05f") << double(0.05f) << "##.0"
                                       << "."
                                       << ".1";
}

void TestModel::patterns() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, sep);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(formatPattern(value, pattern.toStdString(), sep.toStdString())),
             expected);
}

// numberOf returns the thrown error number, or ErrorNumber{0} when nothing throws, so a call that
// fails to throw fails the comparison.
void TestModel::arithmeticChecks() {
    const auto numberOf = [](auto&& f) {
        try {
            f();
        } catch (const RuntimeError& e) {
            return e.number();
        }
        return ErrorNumber{0};
    };
    QCOMPARE(numberOf([] { checkedDiv(1, 0); }), ErrorNumber::DivisionByZero);
    // 0/0 reports InvalidOperation, not DivisionByZero, so the two cases are told apart by the
    // numerator.
    QCOMPARE(numberOf([] { checkedDiv(0, 0); }), ErrorNumber::InvalidOperation);
    QCOMPARE(numberOf([] { checkedMul(1e308, 10); }), ErrorNumber::Overflow);
    // 1e39 is beyond the largest finite float, so storing it as a single must overflow.
    QCOMPARE(numberOf([] { storeSingle(1e39); }), ErrorNumber::Overflow);
    // Both results leave the int16 range: 32700 + 100 = 32800 and 200 × 200 = 40000.
    QCOMPARE(numberOf([] { addInt16(32700, 100); }), ErrorNumber::Overflow);
    QCOMPARE(numberOf([] { addInt16(-32700, -100); }), ErrorNumber::Overflow);
    QCOMPARE(numberOf([] { mulInt16(200, 200); }), ErrorNumber::Overflow);

    // Recalculate before the zoom handler has run divides by a zero ZoomValue.
    LensState s;
    s.ObjectFactor = 1440;
    s.Distance = 40;
    s.SensorHeight = 3.6f;
    QCOMPARE(numberOf([&] { computeResults(s, true, "."); }), ErrorNumber::DivisionByZero);
}

// The model tests need no application object, so the appless main is enough.
QTEST_APPLESS_MAIN(TestModel)
#include "tst_model.moc"
