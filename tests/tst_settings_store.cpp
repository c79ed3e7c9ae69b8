#include "model/errors.hpp"
#include "settings/boolean_text.hpp"

#include <QTest>

#include <functional>
#include <optional>

using namespace zorvane;

namespace {

std::optional<RuntimeError> errorOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const RuntimeError& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void textToBoolean_data();
    void textToBoolean();
    void textToBooleanMismatch_data();
    void textToBooleanMismatch();
    void booleanToText();
};

void TestSettingsStore::textToBoolean_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("True") << QStringLiteral("True") << true;
    QTest::newRow("true") << QStringLiteral("true") << true;
    QTest::newRow("TRUE") << QStringLiteral("TRUE") << true;
    QTest::newRow("tRuE") << QStringLiteral("tRuE") << true;
    QTest::newRow("False") << QStringLiteral("False") << false;
    QTest::newRow("false") << QStringLiteral("false") << false;
    QTest::newRow("FALSE") << QStringLiteral("FALSE") << false;
    QTest::newRow("word with blanks") << QStringLiteral("  True\t") << true;
    QTest::newRow("-1") << QStringLiteral("-1") << true;
    QTest::newRow("1") << QStringLiteral("1") << true;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("2.5") << QStringLiteral("2.5") << true;
    QTest::newRow("0 with blanks") << QStringLiteral(" 0 ") << false;
    QTest::newRow("-0") << QStringLiteral("-0") << false;
    QTest::newRow("0.0") << QStringLiteral("0.0") << false;
    QTest::newRow("0.001") << QStringLiteral("0.001") << true;
    QTest::newRow("exponent") << QStringLiteral("1e3") << true;
}

void TestSettingsStore::textToBoolean() {
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(zorvane::textToBoolean(text), expected);
}

void TestSettingsStore::textToBooleanMismatch_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("Yes") << QStringLiteral("Yes");
    QTest::newRow("No") << QStringLiteral("No");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("hand-typed list") << QStringLiteral("1, 2");
    QTest::newRow("group separator") << QStringLiteral("1,000");
    QTest::newRow("decimal comma") << QStringLiteral("2,5");
    QTest::newRow("two words") << QStringLiteral("True False");
    QTest::newRow("longer word") << QStringLiteral("Truest");
    QTest::newRow("infinity") << QStringLiteral("inf");
    QTest::newRow("not a number") << QStringLiteral("nan");
    QTest::newRow("too large") << QStringLiteral("1e400");
    QTest::newRow("hexadecimal") << QStringLiteral("0x1");
}

void TestSettingsStore::textToBooleanMismatch() {
    QFETCH(QString, text);
    const auto error = errorOf([&] { zorvane::textToBoolean(text); });
    QVERIFY(error);
    QCOMPARE(error->number(), ErrorNumber::TypeMismatch);
}

void TestSettingsStore::booleanToText() {
    QCOMPARE(zorvane::booleanToText(true), QStringLiteral("True"));
    QCOMPARE(zorvane::booleanToText(false), QStringLiteral("False"));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
