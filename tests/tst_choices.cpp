// Remembered settings, sensor and target options, presets, units and languages, on the
// real window with the real settings store in a temporary folder.

#include "support/planner.hpp"

#include "model/lens.hpp"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

QStringList tickedLanguages(FrmMain& f) {
    QStringList ticked;
    for (MenuItem* m :
         {f.MnuEnglish, f.MnuFrancais, f.MnuEspanol, f.MnuItaliano, f.MnuDeutsch, f.MnuPortuguese})
        if (m->Checked())
            ticked << m->action()->objectName();
    return ticked;
}

// A store whose every operation fails, as a full disk or a locked file would.
class FailingStore : public SettingsStore {
public:
    void save(const QString&, const QString&, const QString&, const QString&) override {
        throw RuntimeError(ErrorNumber::StoreFailure, "Disk full");
    }
    QString get(const QString&, const QString&, const QString&, const QString&) override {
        throw RuntimeError(ErrorNumber::StoreFailure, "Permission denied");
    }
};

} // namespace

class TestChoices : public QObject {
    Q_OBJECT

private slots:
    void storedUnits_data();
    void storedUnits();
    void unreadableUnitsWarnOnceAndStay();
    void choicesRewriteBothKeys();
    void choicesSurviveARestart();
    void unwritableStoreKeepsTheChoiceForThisRun();
    void unreadableStoreStartsWithDefaults();
    void sensorOptions_data();
    void sensorOptions();
    void targetOptions_data();
    void targetOptions();
    void presetsOnlyForTheMan();
    void presetAtTheSameZoomStillRuns();
    void presets_data();
    void presets();
    void unitsChangeTextsNotSteps();
    void languageCaptions_data();
    void languageCaptions();
    void germanKeepsItsBlankAndLowerCase();
    void spanishToEnglishClearsTheFocalLabel();
    void unknownLanguageChangesNothing_data();
    void unknownLanguageChangesNothing();
    void outsideChangeThenResetTicksTwo();
    void languageChangesNoNumberNorUnits();
};

void TestChoices::storedUnits_data() {
    QTest::addColumn<QByteArray>("ini"); // empty: no file at all
    QTest::addColumn<bool>("metric");

    QTest::newRow("empty store") << QByteArray() << false;
    QTest::newRow("True") << QByteArray("[STARTUP]\nMetric=True\n") << true;
    QTest::newRow("false in lower case") << QByteArray("[STARTUP]\nMetric=false\n") << false;
    QTest::newRow("-1") << QByteArray("[STARTUP]\nMetric=-1\n") << true;
    QTest::newRow("1") << QByteArray("[STARTUP]\nMetric=1\n") << true;
    QTest::newRow("0") << QByteArray("[STARTUP]\nMetric=0\n") << false;
}

void TestChoices::storedUnits() {
    QFETCH(QByteArray, ini);
    QFETCH(bool, metric);
    Planner p({.settings = ini.isEmpty() ? std::nullopt : std::optional(ini)});
    FrmMain& f = p.form();
    QCOMPARE(p.lens().MetricUnits, metric ? kTrue : kFalse);
    QCOMPARE(f.MnuMetric->Checked(), metric);
    QCOMPARE(f.MnuImperial->Checked(), !metric);
    QCOMPARE(f.TxtDistance->Text(), metric ? "40.0M" : "131ft");
    QCOMPARE(p.lens().CurrentLanguage, "English");
    QCOMPARE(tickedLanguages(f), QStringList{"MnuEnglish"});
    QVERIFY(p.warnings.warnings.isEmpty());
    QCOMPARE(p.settings.read(), ini); // reading writes nothing
}

void TestChoices::unreadableUnitsWarnOnceAndStay() {
    for (const QByteArray& value : {QByteArray("Yes"), QByteArray(""), QByteArray("1, 2")}) {
        const QByteArray ini = "[STARTUP]\nMetric=" + value + "\nLanguage=Deutsch\n";
        Planner p({.settings = ini});
        QVERIFY(p.started);
        QVERIFY(p.fatalErrors.empty());
        QCOMPARE(p.warnings.warnings.size(), 1);
        QVERIFY(p.warnings.warnings[0].contains("imperial", Qt::CaseInsensitive));
        FrmMain& f = p.form();
        QVERIFY(f.MnuImperial->Checked());
        QCOMPARE(f.TxtObH->Text(), "5.2ft");
        QCOMPARE(f.MnuHelp->Caption(), "Hilfe"); // the language still reads
        QCOMPARE(p.settings.read(), ini);        // left as it is
        choose(f.MnuDeutsch);
        QCOMPARE(p.settings.stored("Metric"), "False");
        QCOMPARE(p.warnings.warnings.size(), 1);
    }
}

void TestChoices::choicesRewriteBothKeys() {
    Planner p({.settings = "[STARTUP]\nMetric=1\nLanguage=Klingon\n"});
    FrmMain& f = p.form();
    QCOMPARE(p.lens().CurrentLanguage, "Klingon");
    // A unit choice writes the language back unchanged, whatever it is.
    choose(f.MnuImperial);
    QCOMPARE(p.settings.stored("Metric"), "False");
    QCOMPARE(p.settings.stored("Language"), "Klingon");
    // A language choice writes the units too.
    choose(f.MnuMetric);
    p.settings.write("[STARTUP]\nMetric=0\nLanguage=Klingon\n");
    choose(f.MnuItaliano);
    QCOMPARE(p.settings.stored("Metric"), "True");
    QCOMPARE(p.settings.stored("Language"), "Italiano");
    // Choosing the unit in force writes again.
    p.settings.write("[STARTUP]\nMetric=0\nLanguage=Italiano\n");
    choose(f.MnuMetric);
    QCOMPARE(p.settings.stored("Metric"), "True");
    QVERIFY(f.MnuMetric->Checked() && !f.MnuImperial->Checked());
}

void TestChoices::choicesSurviveARestart() {
    SettingsFolder folder;
    {
        Planner first({.folder = &folder});
        choose(first.form().MnuMetric);
        choose(first.form().MnuFrancais);
    }
    Planner second({.folder = &folder});
    FrmMain& f = second.form();
    QVERIFY(f.MnuMetric->Checked());
    QCOMPARE(f.TxtDistance->Text(), "40.0M");
    QCOMPARE(f.FraLens->Caption(), "Distance focale");
    QCOMPARE(tickedLanguages(f), QStringList{"MnuFrancais"});
}

void TestChoices::unwritableStoreKeepsTheChoiceForThisRun() {
    // The settings file is a folder: no user, root included, can write it.
    SettingsFolder folder;
    QVERIFY(QDir().mkpath(folder.iniFile()));
    Planner p({.folder = &folder});
    QVERIFY(p.started);
    QCOMPARE(p.warnings.warnings.size(), 1); // it cannot be read either
    QVERIFY(p.warnings.warnings[0].contains("could not be read"));
    choose(p.form().MnuMetric);
    QVERIFY(p.fatalErrors.empty());
    QCOMPARE(p.warnings.warnings.size(), 2);
    QVERIFY(p.warnings.warnings[1].contains("could not be saved"));
    QVERIFY(p.warnings.warnings[1].contains("folder, not a file"));
    QCOMPARE(p.form().TxtDistance->Text(), "40.0M");
    QVERIFY(p.form().MnuMetric->Checked());
}

void TestChoices::unreadableStoreStartsWithDefaults() {
    FailingStore failing;
    Planner p({.store = &failing});
    QVERIFY(p.started);
    QVERIFY(p.fatalErrors.empty());
    QCOMPARE(p.warnings.warnings.size(), 1);
    QVERIFY(p.warnings.warnings[0].contains("Permission denied"));
    QVERIFY(p.form().MnuImperial->Checked());
    QCOMPARE(tickedLanguages(p.form()), QStringList{"MnuEnglish"});
    choose(p.form().MnuDeutsch);
    QCOMPARE(p.warnings.warnings.size(), 2);
    QVERIFY(p.warnings.warnings[1].contains("Disk full"));
    QCOMPARE(p.form().MnuHelp->Caption(), "Hilfe");
}

void TestChoices::sensorOptions_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<float>("height");
    QTest::addColumn<QString>("fl");

    QTest::newRow("1/4 inch") << "Opt25" << 2.7f << "68mm";
    QTest::newRow("1/2 inch") << "Opt50" << 4.8f << "120mm";
}

void TestChoices::sensorOptions() {
    QFETCH(QString, option);
    QFETCH(float, height);
    QFETCH(QString, fl);
    Planner p;
    FrmMain& f = p.form();
    QTest::mouseClick(f.findChild<OptionButton*>(option), Qt::LeftButton);
    QCOMPARE(p.lens().SensorHeight, height);
    QCOMPARE(f.TxtFl->Text(), fl);
    QVERIFY(f.OptMan->Value()); // the other group is untouched
    QTest::mouseClick(f.Opt33, Qt::LeftButton);
    QCOMPARE(f.TxtFl->Text(), "90mm");
}

void TestChoices::targetOptions_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QColor>("monitor");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QString>("obh");
    QTest::addColumn<QString>("fl");

    QTest::newRow("car") << "OptCar" << QColor(255, 255, 255) << 1280 << "4.7ft"
                         << "101mm";
    QTest::newRow("building: five times the man's scene")
        << "OptBuild" << QColor(0, 128, 0) << 7200 << "26.2ft"
        << "18mm";
}

void TestChoices::targetOptions() {
    QFETCH(QString, option);
    QFETCH(QColor, monitor);
    QFETCH(int, factor);
    QFETCH(QString, obh);
    QFETCH(QString, fl);
    Planner p;
    FrmMain& f = p.form();
    auto* button = f.findChild<OptionButton*>(option);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f.FraMon->BackColor(), monitor);
    QCOMPARE(int(p.lens().ObjectFactor), factor);
    QCOMPARE(f.TxtObH->Text(), obh);
    QCOMPARE(f.TxtFl->Text(), fl);
    QVERIFY(!f.LblPercent->Visible());
    QCOMPARE(f.LblPercent->Caption(), "100%"); // hidden, not rewritten
    QVERIFY(!f.MnuPresets->Enabled());
    QVERIFY(f.Opt33->Value());
    QVERIFY(f.ImgObject->GetPicture() ==
            (option == "OptCar" ? f.ImgCar : f.ImgBuilding)->GetPicture());
    QVERIFY(!f.ImgCar->Visible() && !f.ImgBuilding->Visible() && !f.ImgMan->Visible());
    // Selecting it again changes nothing.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f.FraMon->BackColor(), monitor);
    QCOMPARE(f.TxtObH->Text(), obh);
    QTest::mouseClick(f.OptMan, Qt::LeftButton);
    QVERIFY(f.MnuPresets->Enabled());
    QVERIFY(f.LblPercent->Visible());
    QCOMPARE(f.FraMon->BackColor(), QColor(0, 0, 0));
}

void TestChoices::presetsOnlyForTheMan() {
    Planner p;
    FrmMain& f = p.form();
    QTest::mouseClick(f.OptBuild, Qt::LeftButton);
    QVERIFY(!f.MnuPresets->action()->isEnabled());
    QTest::mouseClick(f.OptCar, Qt::LeftButton);
    QVERIFY(!f.MnuPresets->action()->isEnabled());
    QTest::mouseClick(f.OptMan, Qt::LeftButton);
    QVERIFY(f.MnuPresets->action()->isEnabled());
}

void TestChoices::presetAtTheSameZoomStillRuns() {
    Planner p;
    FrmMain& f = p.form();
    f.HsbZoom->SetValue(90);
    QTest::mouseClick(f.CmdUp, Qt::LeftButton);
    QTest::mouseClick(f.CmdUp, Qt::LeftButton);
    QCOMPARE(p.lens().TargetTop, 1300);
    {
        HandlerLog log(f);
        choose(f.MnuDetection);
        QCOMPARE(log.names, (QStringList{"MnuDetection_Click", "HsbZoom_Change"}));
    }
    QCOMPARE(p.lens().TargetTop, 1100);
    QCOMPARE(f.ImgObject->Top(), 974);
}

void TestChoices::presets_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("targetTop");
    QTest::addColumn<QString>("percent");

    QTest::newRow("monitoring") << "MnuMonitoring" << 45 << 1100 << "5%";
    QTest::newRow("detection") << "MnuDetection" << 90 << 1100 << "10%";
    QTest::newRow("recognition") << "MnuRecognition" << 450 << 1100 << "50%";
    QTest::newRow("identification") << "MnuIdentification" << 1080 << 1500 << "120%";
}

void TestChoices::presets() {
    QFETCH(QString, item);
    QFETCH(int, zoom);
    QFETCH(int, targetTop);
    QFETCH(QString, percent);
    Planner p;
    FrmMain& f = p.form();
    f.findChild<QAction*>(item)->trigger();
    QCOMPARE(f.HsbZoom->Value(), zoom);
    QCOMPARE(p.lens().ZoomValue, float(zoom));
    QCOMPARE(int(p.lens().TargetTop), targetTop);
    QCOMPARE(f.LblPercent->Caption(), percent);
    QCOMPARE(f.ImgObject->Top(), int(std::nearbyint(targetTop - 1.4 * zoom)));
}

void TestChoices::unitsChangeTextsNotSteps() {
    Planner p;
    FrmMain& f = p.form();
    f.HsbDistance->SetValue(403);
    choose(f.MnuMetric);
    QCOMPARE(f.TxtObH->Text(), "1.6M");
    QCOMPARE(f.TxtDistance->Text(), "40.3M"); // not snapped until the bar's next change
    QCOMPARE(f.HsbDistance->Value(), 403);
    QCOMPARE(f.HsbZoom->SmallChange(), 6);
    QCOMPARE(f.HsbDistance->SmallChange(), 3);
    choose(f.MnuImperial);
    QCOMPARE(f.TxtObH->Text(), "5.2ft");
    QVERIFY(f.MnuImperial->Checked() && !f.MnuMetric->Checked());
}

void TestChoices::languageCaptions_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("captions"); // every caption that follows the language

    // clang-format off
    QTest::newRow("English") << "MnuEnglish" << QStringList{
        "Settings", "Presets", "Help", "PrintScreen", "Metric", "Imperial", "Monitoring",
        "Detection", "Recognition", "Identification", "Contents", "Index", "About",
        "Target Object", "Man", "Car", "Building", "", "Lens Focal Length", "Object Distance",
        "Height", "Width", "Zoom", "Angle of View", "Reset"};
    QTest::newRow("Francais") << "MnuFrancais" << QStringList{
        "Réglages", "Prépositions", "Aide", "Impression d'écran", "Métrique", "Impérial",
        "Surveillance", "Détection", "Reconnaissance", "Identification", "Contenus", "Index",
        "A propos", "Objet cible", "Homme", "Voiture", "Immeuble", "", "Distance focale",
        "Distance à l'objet", "Hauteur", "Largeur", "Zoom", "Angle de vue", "Remise à zero"};
    QTest::newRow("Espanol") << "MnuEspanol" << QStringList{
        "Menu", "Presets", "Ayuda", "Imprimir Pantalla", "Metrica", "Imperial", "Monitorizar",
        "Deteccion", "Reconocimiento", "Identificacion", "Contenido", "Indice", "Acerca de",
        "Objeto Designado", "Hombre", "Coche", "Edificio", "Distancia", "Focal de Optica",
        "Distancia al Objeto", "Altura", "Anchura", "Zoom", "Angulo de Vision", "Reset"};
    QTest::newRow("Italiano") << "MnuItaliano" << QStringList{
        "Impostazioni", "Pre-impostazioni", "Aiuto", "Stampa Schermo", "Metrico", "Imperiale",
        "Monitoraggio", "Rivelamento", "Riconoscimento", "Identificazione", "Contenuto",
        "Indice", "Informazioni", "Obiettivo Oggetto", "Uomo", "Automobile", "Edificio",
        "Lunghezza", "Focale Obiettivo", "Distanza Oggetto", "Altezza", "Larghezza", "Zoom",
        "Angolo di visuale", "Reset"};
    QTest::newRow("Deutsch") << "MnuDeutsch" << QStringList{
        "Einstellungen", "Voreinstellungen", "Hilfe", "Druckbildschirm", "Metrisch", "Imperial",
        "Überwachung", "Detektion", "Wiedererkennung", "Identifizierung ", "Inhalt", "Index",
        "über", "Zielobjekt", "Mann", "Auto", "Gebäude", "", "Objektiv-Brennweite",
        "Objekt-Entfernung", "Höhe", "Breite", "Zoom", "Blickwinkel", "Grundeinstellung"};
    QTest::newRow("Portuguese") << "MnuPortuguese" << QStringList{
        "Menu", "Presets", "Ajuda", "Impressao de Monitor", "Metrica", "Imperial",
        "Monitorizaçao", "Detecçao", "Reconhecimento", "Identificaçao", "Contexto", "Anexo",
        "Sobre o que", "Objecto designado", "Homem", "Carro", "Edificio", "", "Distancia Focal",
        "Distancia do Objecto", "Altura", "Largura", "Zoom", "Angulo de Visao", "Reset"};
    // clang-format on
}

void TestChoices::languageCaptions() {
    QFETCH(QString, item);
    QFETCH(QStringList, captions);
    Planner p;
    FrmMain& f = p.form();
    f.findChild<QAction*>(item)->trigger();
    const QStringList shown{f.MnuSettings->Caption(),    f.MnuPresets->Caption(),
                            f.MnuHelp->Caption(),        f.MnuPrintScreen->Caption(),
                            f.MnuMetric->Caption(),      f.MnuImperial->Caption(),
                            f.MnuMonitoring->Caption(),  f.MnuDetection->Caption(),
                            f.MnuRecognition->Caption(), f.MnuIdentification->Caption(),
                            f.MnuContents->Caption(),    f.MnuIndex->Caption(),
                            f.MnuAbout->Caption(),       f.FraObject->Caption(),
                            f.OptMan->Caption(),         f.OptCar->Caption(),
                            f.OptBuild->Caption(),       f.LblLenFocal->Caption(),
                            f.FraLens->Caption(),        f.LblDistance->Caption(),
                            f.LblHeight->Caption(),      f.LblWidth->Caption(),
                            f.LblZoom->Caption(),        f.FraAOV->Caption(),
                            f.CmdReset->Caption()};
    QCOMPARE(shown, captions);
    QCOMPARE(tickedLanguages(f), QStringList{item});
    QCOMPARE(p.settings.stored("Language"), item.mid(3));
    // Captions outside the table keep their layout text.
    QCOMPARE(f.MnuLanguage->Caption(), "&Language");
    QCOMPARE(f.MnuEspanol->Caption(), "E&spañol ");
    QCOMPARE(f.FraCCD->Caption(), "CCD Format");
    QCOMPARE(f.Opt25->Caption(), "1/4\"");
    QCOMPARE(f.CmdUp->toolTip(), "Shifts the image down in the frame");
}

void TestChoices::germanKeepsItsBlankAndLowerCase() {
    Planner p({.settings = "[STARTUP]\nLanguage=Deutsch\n"});
    FrmMain& f = p.form();
    QCOMPARE(f.MnuIdentification->Caption(), "Identifizierung ");
    QCOMPARE(f.MnuAbout->Caption(), "über");
    QCOMPARE(f.LblLenFocal->Caption(), "");
    QCOMPARE(f.LblHeight->Caption(), "Höhe");
    QCOMPARE(tickedLanguages(f), QStringList{"MnuDeutsch"});
}

void TestChoices::spanishToEnglishClearsTheFocalLabel() {
    Planner p;
    FrmMain& f = p.form();
    choose(f.MnuEspanol);
    QCOMPARE(f.LblLenFocal->Caption(), "Distancia");
    QCOMPARE(f.FraLens->Caption(), "Focal de Optica");
    choose(f.MnuEnglish);
    QCOMPARE(f.LblLenFocal->Caption(), "");
    QCOMPARE(f.MnuPresets->Caption(), "Presets");
    QCOMPARE(tickedLanguages(f), QStringList{"MnuEnglish"});
}

void TestChoices::unknownLanguageChangesNothing_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("lower case") << QByteArray("english");
    QTest::newRow("accented") << QByteArray("Fran\xc3\xa7"
                                            "ais");
    QTest::newRow("leading blank") << QByteArray("\" English\"");
    QTest::newRow("empty") << QByteArray("");
}

void TestChoices::unknownLanguageChangesNothing() {
    QFETCH(QByteArray, stored);
    Planner p({.settings = "[STARTUP]\nLanguage=" + stored + "\n"});
    FrmMain& f = p.form();
    QVERIFY(p.fatalErrors.empty());
    QCOMPARE(f.MnuSettings->Caption(), "&Settings");
    QCOMPARE(f.MnuPrintScreen->Caption(), "P&rint Screen");
    QCOMPARE(f.LblDistance->Caption(), "Object Distance ");
    QVERIFY(tickedLanguages(f).isEmpty());
    choose(f.MnuPortuguese);
    QCOMPARE(p.settings.stored("Language"), "Portuguese");
    QCOMPARE(f.MnuSettings->Caption(), "Menu");
}

void TestChoices::outsideChangeThenResetTicksTwo() {
    Planner p;
    FrmMain& f = p.form();
    choose(f.MnuItaliano);
    p.settings.write("[STARTUP]\nMetric=False\nLanguage=Deutsch\n");
    QTest::mouseClick(f.CmdReset, Qt::LeftButton);
    QCOMPARE(f.MnuHelp->Caption(), "Hilfe");
    QCOMPARE(tickedLanguages(f), (QStringList{"MnuItaliano", "MnuDeutsch"}));
}

void TestChoices::languageChangesNoNumberNorUnits() {
    Planner p;
    FrmMain& f = p.form();
    choose(f.MnuMetric);
    const QStringList before = resultTexts(f);
    choose(f.MnuDeutsch);
    QCOMPARE(resultTexts(f), before);
    QVERIFY(f.MnuMetric->Checked());
    QCOMPARE(p.settings.stored("Metric"), "True");
}

QTEST_MAIN(TestChoices)
#include "tst_choices.moc"
