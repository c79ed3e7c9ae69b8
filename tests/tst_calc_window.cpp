// zorvane-calc against the real window: for every target, sensor and unit system, at zooms
// and distances the window can reach, the program's texts are the window's texts.

#include "support/calcprocess.hpp"
#include "support/planner.hpp"

#include "cli/csv.hpp"

#include <cstdio>
#include <map>
#include <memory>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

struct State {
    QString target;  // man, car, building
    QString sensor;  // 1/4, 1/3, 1/2
    QString units;   // metric, imperial
    int zoom;        // the zoom bar
    int distanceBar; // tenths of a metre
    bool doubled;    // "x 2"

    QString distance() const { return QString::number(distanceBar / 10.0 * (doubled ? 2 : 1)); }
    QString name() const {
        return QStringLiteral("%1, %2, %3, zoom %4, %5 m")
            .arg(target, sensor, units)
            .arg(zoom)
            .arg(distance());
    }
};

const QStringList kTargets{"man", "car", "building"};
const QStringList kSensors{"1/4", "1/3", "1/2"};
const QStringList kUnits{"metric", "imperial"};
const int kZooms[] = {40, 399, 400, 900, 1920, 2000};
// 1 m, 40 m, 100 m, and 200 m: the bar at its end with "x 2".
const std::pair<int, bool> kDistances[] = {{10, false}, {400, false}, {1000, false}, {1000, true}};

QList<State> allStates() {
    QList<State> states;
    for (const QString& units : kUnits)
        for (const QString& target : kTargets)
            for (const QString& sensor : kSensors)
                for (int zoom : kZooms)
                    for (auto [bar, doubled] : kDistances)
                        states << State{target, sensor, units, zoom, bar, doubled};
    return states;
}

// The seven texts of the window, the hidden percentage label as an empty text.
QStringList windowTexts(FrmMain& f) {
    return resultTexts(f) << (f.LblPercent->Visible() ? f.LblPercent->Caption() : QString());
}

// The same seven from a row of zorvane-calc's CSV.
const QStringList kTextColumns{"focal_length", "vertical_angle", "horizontal_angle", "scene_height",
                               "scene_width",  "distance",       "percent"};

QList<QStringList> readCsv(const QByteArray& bytes) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    cli::CsvReader reader(file.get());
    QList<QStringList> rows;
    while (reader.next() == cli::CsvReader::Status::Record) {
        QStringList fields;
        for (std::size_t i = 0; i < reader.fieldCount(); ++i)
            fields << QString::fromStdString(std::string(reader.field(i)));
        rows << fields;
    }
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(State)

class TestCalcWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sameTexts_data();
    void sameTexts();
    void oneCameraAtATime_data();
    void oneCameraAtATime();
    void cleanupTestCase();

private:
    // Puts the real window in a state the way a user does, and returns its texts.
    QStringList drive(const State& s);

    std::unique_ptr<Planner> planner_;
    std::map<QString, QStringList> batch_; // state name: the batch's texts
};

void TestCalcWindow::initTestCase() {
    planner_ = std::make_unique<Planner>();
    QVERIFY(planner_->started);

    // The whole table through one batch run of the program.
    QByteArray input = "target,sensor,units,zoom,distance\n";
    const QList<State> states = allStates();
    for (const State& s : states)
        input += QStringLiteral("%1,%2,%3,%4,%5\n")
                     .arg(s.target, s.sensor, s.units)
                     .arg(s.zoom)
                     .arg(s.distance())
                     .toUtf8();
    const QString separator = QString::fromStdString(FrmMain::decimalSeparator());
    const CalcRun r =
        calc({"--batch", "-", "--format", "csv", "--decimal-separator", separator}, input);
    QCOMPARE(r.status, 0);
    QVERIFY2(r.err.isEmpty(), r.err.constData());
    const QList<QStringList> rows = readCsv(r.out);
    QCOMPARE(rows.size(), states.size() + 1);
    QList<int> columns;
    for (const QString& name : kTextColumns)
        columns << int(rows[0].indexOf(name));
    QVERIFY(!columns.contains(-1));
    for (int i = 0; i < states.size(); ++i) {
        QStringList texts;
        for (int c : columns)
            texts << rows[i + 1][c];
        batch_[states[i].name()] = texts;
    }
}

void TestCalcWindow::cleanupTestCase() {
    planner_.reset();
}

QStringList TestCalcWindow::drive(const State& s) {
    FrmMain& f = planner_->form();
    OptionButton* target = s.target == "man" ? f.OptMan : s.target == "car" ? f.OptCar : f.OptBuild;
    OptionButton* sensor = s.sensor == "1/4" ? f.Opt25 : s.sensor == "1/3" ? f.Opt33 : f.Opt50;
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::mouseClick(sensor, Qt::LeftButton);
    MenuItem* units = s.units == "metric" ? f.MnuMetric : f.MnuImperial;
    if (!units->Checked()) // each choice is also saved: only when it changes
        choose(units);
    f.HsbZoom->SetValue(s.zoom);
    f.ChkDouble->SetValue(s.doubled ? 1 : 0);
    f.HsbDistance->SetValue(s.distanceBar);
    // The window holds what was asked for: the test is about the texts, not about getting
    // there.
    const LensState& lens = planner_->lens();
    if (lens.ZoomValue != float(s.zoom) || f.HsbDistance->Value() != s.distanceBar ||
        lens.Distance != float(s.distanceBar / 10.0 * (s.doubled ? 2 : 1)))
        return {QStringLiteral("the window did not take the state")};
    return windowTexts(f);
}

void TestCalcWindow::sameTexts_data() {
    QTest::addColumn<State>("state");
    for (const State& s : allStates())
        QTest::newRow(qPrintable(s.name())) << s;
}

void TestCalcWindow::sameTexts() {
    QFETCH(State, state);
    const QStringList window = drive(state);
    QCOMPARE(batch_.at(state.name()), window);
}

void TestCalcWindow::oneCameraAtATime_data() {
    QTest::addColumn<State>("state");
    // One camera on the command line, as a user asks it, over every target, sensor and unit
    // system, at the far corners of the table.
    for (const QString& target : kTargets)
        for (const QString& sensor : kSensors)
            for (const QString& units : kUnits) {
                const State near{target, sensor, units, 399, 10, false};
                const State far{target, sensor, units, 2000, 1000, true};
                QTest::newRow(qPrintable(near.name())) << near;
                QTest::newRow(qPrintable(far.name())) << far;
            }
}

void TestCalcWindow::oneCameraAtATime() {
    QFETCH(State, state);
    const QStringList window = drive(state);
    const QString distance = state.units == "metric" ? state.distance() + "m" : state.distance();
    const CalcRun r =
        calc({"--target", state.target, "--sensor", state.sensor, "--units", state.units, "--zoom",
              QString::number(state.zoom), "--distance", distance, "--decimal-separator",
              QString::fromStdString(FrmMain::decimalSeparator()), "--format", "csv"});
    QCOMPARE(r.status, 0);
    const QList<QStringList> rows = readCsv(r.out);
    QCOMPARE(rows.size(), 2);
    QStringList texts;
    for (const QString& name : kTextColumns)
        texts << rows[1].value(int(rows[0].indexOf(name)), QStringLiteral("<missing>"));
    QCOMPARE(texts, window);
}

QTEST_MAIN(TestCalcWindow)
#include "tst_calc_window.moc"
