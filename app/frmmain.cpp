#include "frmmain.hpp"

#include "controls/event.hpp"
#include "frmabout.hpp"
#include "globals.hpp"
#include "i18n/language.hpp"
#include "model/lens.hpp"
#include "model/numeric.hpp"
#include "services.hpp"
#include "services/htmlhelp.hpp"
#include "services/printing.hpp"
#include "settings/startup.hpp"

#include <QCloseEvent>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>

namespace zorvane {

namespace {

const QString kCcdTip = QStringLiteral("Set the CCD size of the Camera");
const QString kTargetTip = QStringLiteral("Select the Target object");

QFont sansSerif(double points, bool bold = false) {
    return layoutFont("MS Sans Serif", points, bold);
}

template <class W> W* place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->Move(left, top, width, height);
    return widget;
}

} // namespace

FrmMain::FrmMain(LensState& state, Services& services)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), services_(services) {
    setObjectName(QStringLiteral("FrmMain"));
    setFont(sansSerif(8.25));
    setWindowIcon(QIcon(QStringLiteral(":/art/appicon.svg")));
    buildLayout();
    buildMenus();
    setTabOrderChain();
}

FrmMain::~FrmMain() = default;

void FrmMain::buildLayout() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    const QRect area = twipsToPixels(TwipsRect{0, 0, 8010, 6105});
    client->setFixedSize(area.size());
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Labels and images first: Qt stacks later siblings above earlier ones, and the
    // layout draws them beneath frames, text boxes, buttons and scroll bars.
    ImgMan = place(new Image(client, true), "ImgMan", 2760, 1800, 3195, 2400);
    ImgCar = place(new Image(client, true), "ImgCar", 2760, 1800, 3195, 2400);
    ImgBuilding = place(new Image(client, true), "ImgBuilding", 2760, 1800, 3195, 2400);
    ImgMan->SetPicture(Picture::fromResource(QStringLiteral(":/art/man.svg"), {800, 600}));
    ImgCar->SetPicture(Picture::fromResource(QStringLiteral(":/art/car.svg"), {800, 600}));
    ImgBuilding->SetPicture(
        Picture::fromResource(QStringLiteral(":/art/building.svg"), {800, 600}));
    for (Image* stock : {ImgMan, ImgCar, ImgBuilding})
        stock->SetVisible(false);

    LblLenFocal =
        place(new Label(client, QString(), Qt::AlignHCenter), "LblLenFocal", 240, 2760, 1095, 255);
    ImgTarget = place(new Image(client, true), "ImgTarget", 2160, 240, 495, 495);
    ImgTarget->SetPicture(Picture::fromResource(QStringLiteral(":/art/target.svg"), {32, 32}));
    ImgTarget->setAccessibleName(QStringLiteral("Target"));
    ImgCam = place(new Image(client, false), "ImgCam", 3120, 120, 480, 480);
    ImgCam->SetPicture(Picture::fromResource(QStringLiteral(":/art/camera.svg"), {32, 32}));
    ImgCam->setAccessibleName(QStringLiteral("Camera"));
    LblDistance = place(new Label(client, QStringLiteral("Object Distance "), Qt::AlignRight),
                        "LblDistance", 2880, 720, 2055, 255);
    Label2 = place(new Label(client, QStringLiteral("x 2")), "Label2", 6720, 720, 255, 255);
    LblHeight = place(new Label(client, QStringLiteral("Height"), Qt::AlignHCenter), "LblHeight",
                      6240, 2520, 615, 255);
    LblPercent =
        place(new Label(client, QString(), Qt::AlignHCenter), "LblPercent", 6120, 3120, 855, 255);
    LblPercent->setFont(sansSerif(9.75));
    LblWidth = place(new Label(client, QStringLiteral("Width"), Qt::AlignRight), "LblWidth", 2280,
                     4320, 1335, 255);
    LblZoom = place(new Label(client, QStringLiteral("Zoom"), Qt::AlignHCenter), "LblZoom", 3840,
                    5160, 855, 255);
    Label3 = place(new Label(client, QStringLiteral("Precision optics for CCTV"), Qt::AlignHCenter),
                   "Label3", 2520, 5640, 3735, 375);
    Label3->setFont(sansSerif(13.5));
    Label3->SetForeColor(QColor(0, 0, 255));
    Label1 = place(new Label(client, QStringLiteral("VELMORA"), Qt::AlignHCenter), "Label1", 6240,
                   5640, 1575, 375);
    // The bold name is wider than its rectangle in the mapped sans-serif; a narrow cut of
    // the same design keeps it whole.
    Label1->setFont(layoutFont("Liberation Sans Narrow", 18, true));
    Label1->SetForeColor(QColor(0, 0, 0));

    // Left column.
    FraCCD = place(new Frame(client, QStringLiteral("CCD Format")), "FraCCD", 120, 120, 1575, 1215);
    Opt25 = place(new OptionButton(FraCCD, QStringLiteral("1/4\"")), "Opt25", 120, 240, 1335, 255);
    Opt33 = place(new OptionButton(FraCCD, QStringLiteral("1/3\"")), "Opt33", 120, 540, 1335, 255);
    Opt50 = place(new OptionButton(FraCCD, QStringLiteral("1/2\"")), "Opt50", 120, 840, 1335, 255);
    for (OptionButton* o : {Opt25, Opt33, Opt50})
        o->setToolTip(kCcdTip);
    Opt33->setChecked(true);

    FraObject = place(new Frame(client, QStringLiteral("Target Object")), "FraObject", 120, 1560,
                      1575, 1215);
    OptMan =
        place(new OptionButton(FraObject, QStringLiteral("Man")), "OptMan", 120, 240, 1095, 255);
    OptCar =
        place(new OptionButton(FraObject, QStringLiteral("Car")), "OptCar", 120, 540, 1335, 255);
    OptBuild = place(new OptionButton(FraObject, QStringLiteral("Building")), "OptBuild", 120, 840,
                     975, 255);
    for (OptionButton* o : {OptMan, OptCar, OptBuild})
        o->setToolTip(kTargetTip);
    OptMan->setChecked(true);

    FraLens = place(new Frame(client, QStringLiteral("Lens Focal Length")), "FraLens", 120, 3000,
                    1575, 975);
    TxtFl = place(new TextBox(client, Qt::AlignHCenter), "TxtFl", 360, 3360, 975, 285);
    TxtFl->setFont(sansSerif(9.75));
    TxtFl->setAccessibleName(QStringLiteral("Lens focal length"));

    FraAOV =
        place(new Frame(client, QStringLiteral("Angle of View")), "FraAOV", 120, 4200, 1575, 975);
    LblHorizontal = place(new Label(FraAOV, QStringLiteral("H°"), Qt::AlignHCenter),
                          "LblHorizontal", 120, 240, 375, 255);
    TxtHav = place(new TextBox(FraAOV), "TxtHav", 600, 240, 735, 285);
    TxtHav->setAccessibleName(QStringLiteral("Horizontal angle of view, degrees"));
    LblVertical = place(new Label(FraAOV, QStringLiteral("V°"), Qt::AlignHCenter), "LblVertical",
                        120, 600, 375, 255);
    TxtVav = place(new TextBox(FraAOV), "TxtVav", 600, 600, 735, 285);
    TxtVav->setAccessibleName(QStringLiteral("Vertical angle of view, degrees"));

    CmdReset =
        place(new CommandButton(client, QStringLiteral("Reset")), "CmdReset", 240, 5400, 1335, 495);
    CmdReset->setToolTip(QStringLiteral("Resets all parameters to default"));

    // Distance row.
    TxtDistance = place(new TextBox(client, Qt::AlignHCenter), "TxtDistance", 5160, 720, 975, 285);
    TxtDistance->setFont(sansSerif(9.75));
    TxtDistance->setAccessibleName(QStringLiteral("Object distance"));
    HsbDistance = place(new ScrollBar(client), "HsbDistance", 2160, 1080, 4335, 255);
    HsbDistance->SetRange(10, 1000);
    HsbDistance->SetSmallChange(3);
    HsbDistance->SetLargeChange(10);
    {
        const QSignalBlocker quiet(HsbDistance);
        HsbDistance->setValue(20);
    }
    HsbDistance->setAccessibleName(QStringLiteral("Distance"));
    ChkDouble = place(new CheckBox(client), "ChkDouble", 6720, 1080, 255, 255);
    ChkDouble->setAccessibleName(QStringLiteral("Double the distance"));

    // Monitor.
    CmdUp = place(new CommandButton(client, QStringLiteral("+")), "CmdUp", 2040, 1920, 495, 255);
    CmdUp->setFont(sansSerif(12));
    CmdUp->setToolTip(QStringLiteral("Shifts the image down in the frame"));
    CmdUp->setAccessibleName(QStringLiteral("Move the picture down"));
    CmdDown =
        place(new CommandButton(client, QStringLiteral("-")), "CmdDown", 2040, 3840, 495, 255);
    CmdDown->setFont(layoutFont("Microsoft Sans Serif", 12));
    CmdDown->setToolTip(QStringLiteral("Shifts the image up in the frame"));
    CmdDown->setAccessibleName(QStringLiteral("Move the picture up"));

    FraMon = place(new Frame(client, QString(), false), "FraMon", 2760, 1800, 3200, 2400);
    FraMon->SetBackColor(QColor(0, 0, 0));
    FraMon->setAccessibleName(QStringLiteral("Monitor"));
    ImgObject = place(new Image(FraMon, true), "ImgObject", 0, 0, 3195, 2400);
    ImgObject->setAccessibleName(QStringLiteral("Target on the monitor"));

    TxtObH = place(new TextBox(client, Qt::AlignHCenter), "TxtObH", 6120, 2760, 855, 285);
    TxtObH->setFont(sansSerif(9.75));
    TxtObH->setAccessibleName(QStringLiteral("Scene height"));
    TxtObW = place(new TextBox(client, Qt::AlignHCenter), "TxtObW", 3840, 4320, 855, 285);
    TxtObW->setFont(sansSerif(9.75));
    TxtObW->setAccessibleName(QStringLiteral("Scene width"));

    HsbZoom = place(new ScrollBar(client), "HsbZoom", 2760, 4800, 3135, 255);
    HsbZoom->SetRange(40, 2000);
    HsbZoom->SetSmallChange(2);
    HsbZoom->SetLargeChange(10);
    {
        const QSignalBlocker quiet(HsbZoom);
        HsbZoom->setValue(900);
    }
    HsbZoom->setAccessibleName(QStringLiteral("Zoom"));

    // The logo links to the firm's web site; its right edge runs past the client area.
    URLLblWeb = place(new TwipsWidget<HyperlinkLabel>(*services_.urls, client), "URLLblWeb", 6360,
                      4440, 1665, 1200);
    URLLblWeb->setUrl(QUrl(Brand::webAddress()));
    URLLblWeb->setDisplayStyle(HyperlinkLabel::Style::Picture);
    URLLblWeb->setLinkInactivePicture(QStringLiteral(":/art/logo-blue.svg"));
    URLLblWeb->setLinkActivePicture(QStringLiteral(":/art/logo-magenta.svg"));
    URLLblWeb->setLinkVisitedPicture(QStringLiteral(":/art/logo-blue.svg"));
    URLLblWeb->setTooltip(QStringLiteral("Contact Velmora "));

    HsbZoom->setChangeHandler([this] { HsbZoom_Change(); });
    HsbDistance->setChangeHandler([this] { HsbDistance_Change(); });
    ChkDouble->setClickHandler([this] { ChkDouble_Click(); });
    CmdUp->setClickHandler([this] { CmdUp_Click(); });
    CmdDown->setClickHandler([this] { CmdDown_Click(); });
    CmdReset->setClickHandler([this] { CmdReset_Click(); });
    Opt25->setClickHandler([this] { Opt25_Click(); });
    Opt33->setClickHandler([this] { Opt33_Click(); });
    Opt50->setClickHandler([this] { Opt50_Click(); });
    OptMan->setClickHandler([this] { OptMan_Click(); });
    OptCar->setClickHandler([this] { OptCar_Click(); });
    OptBuild->setClickHandler([this] { OptBuild_Click(); });
}

void FrmMain::buildMenus() {
    QMenuBar* bar = menuBar();
    const auto item = [this](QAction* action, const char* name, Handler handler = {}) {
        action->setObjectName(QString::fromLatin1(name));
        auto owned = std::make_unique<MenuItem>(action, this);
        if (handler)
            owned->setClickHandler(std::move(handler));
        menuItems_.push_back(std::move(owned));
        return menuItems_.back().get();
    };
    const auto submenu = [&](QWidget* parent, const QString& caption, const char* name) {
        QMenu* menu =
            parent == bar ? bar->addMenu(caption) : static_cast<QMenu*>(parent)->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menu"));
        return std::pair{menu, item(menu->menuAction(), name)};
    };

    auto [settings, settingsItem] = submenu(bar, QStringLiteral("&Settings"), "MnuSettings");
    MnuSettings = settingsItem;
    auto [language, languageItem] = submenu(settings, QStringLiteral("&Language"), "MnuLanguage");
    MnuLanguage = languageItem;
    MnuEnglish = item(language->addAction(QStringLiteral("&English")), "MnuEnglish",
                      [this] { MnuEnglish_Click(); });
    MnuFrancais = item(language->addAction(QStringLiteral("&Français")), "MnuFrancais",
                       [this] { MnuFrancais_Click(); });
    MnuEspanol = item(language->addAction(QStringLiteral("E&spañol ")), "MnuEspanol",
                      [this] { MnuEspanol_Click(); });
    MnuItaliano = item(language->addAction(QStringLiteral("&Italiano ")), "MnuItaliano",
                       [this] { MnuItaliano_Click(); });
    MnuDeutsch = item(language->addAction(QStringLiteral("&Deutsch ")), "MnuDeutsch",
                      [this] { MnuDeutsch_Click(); });
    MnuPortuguese = item(language->addAction(QStringLiteral("&Portuguese ")), "MnuPortuguese",
                         [this] { MnuPortuguese_Click(); });
    for (MenuItem* m :
         {MnuEnglish, MnuFrancais, MnuEspanol, MnuItaliano, MnuDeutsch, MnuPortuguese})
        m->SetChecked(false);
    MnuMetric = item(settings->addAction(QStringLiteral("&Metric")), "MnuMetric",
                     [this] { MnuMetric_Click(); });
    MnuImperial = item(settings->addAction(QStringLiteral("&Imperial")), "MnuImperial",
                       [this] { MnuImperial_Click(); });
    MnuMetric->SetChecked(true);
    MnuImperial->SetChecked(false);

    auto [presets, presetsItem] = submenu(bar, QStringLiteral("&Presets"), "MnuPresets");
    MnuPresets = presetsItem;
    MnuMonitoring = item(presets->addAction(QStringLiteral("&Monitoring ")), "MnuMonitoring",
                         [this] { MnuMonitoring_Click(); });
    MnuDetection = item(presets->addAction(QStringLiteral("&Detection ")), "MnuDetection",
                        [this] { MnuDetection_Click(); });
    MnuRecognition = item(presets->addAction(QStringLiteral("&Recognition")), "MnuRecognition",
                          [this] { MnuRecognition_Click(); });
    MnuIdentification = item(presets->addAction(QStringLiteral("&Identification ")),
                             "MnuIdentification", [this] { MnuIdentification_Click(); });

    auto [help, helpItem] = submenu(bar, QStringLiteral("&Help"), "MnuHelp");
    MnuHelp = helpItem;
    MnuContents = item(help->addAction(QStringLiteral("&Contents")), "MnuContents",
                       [this] { MnuContents_Click(); });
    MnuIndex =
        item(help->addAction(QStringLiteral("&Index")), "MnuIndex", [this] { MnuIndex_Click(); });
    MnuAbout =
        item(help->addAction(QStringLiteral("&About")), "MnuAbout", [this] { MnuAbout_Click(); });

    // A command on the bar itself: it acts at once and opens no submenu.
    MnuPrintScreen = item(bar->addAction(QStringLiteral("P&rint Screen")), "MnuPrintScreen",
                          [this] { MnuPrintScreen_Click(); });
}

void FrmMain::setTabOrderChain() {
    // Labels and frames take no focus; of an option group only the selected button does.
    const QList<QWidget*> order{HsbZoom,     Opt25,     Opt33,  Opt50,   HsbDistance,
                                TxtDistance, TxtFl,     TxtObH, OptMan,  OptCar,
                                OptBuild,    TxtObW,    CmdUp,  CmdDown, CmdReset,
                                URLLblWeb,   ChkDouble, TxtHav, TxtVav};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

std::string FrmMain::decimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

void FrmMain::Load() {
    Form_Load();
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // A disabled window refuses to close, as it refuses every other input.
    if (!isEnabled())
        event->ignore();
    else
        QMainWindow::closeEvent(event);
}

void FrmMain::Form_Load() {
    trace("Form_Load");
    ResetToDefaults();
}

void FrmMain::CmdReset_Click() {
    trace("CmdReset_Click");
    ResetToDefaults();
}

void FrmMain::ResetToDefaults() {
    LensState& s = state_;
    s.ObjectFactor = 1440;
    s.SensorHeight = 3.6f;
    s.Distance = 40.0f;
    ChkDouble->SetValue(0);
    TxtDistance->SetText(QString::number(40) + QStringLiteral("M"));
    ImgObject->SetPicture(ImgMan->GetPicture());
    s.TargetTop = 1100;
    OptMan->SetValue(true);
    Opt33->SetValue(true);
    HsbZoom->SetValue(900);
    HsbDistance->SetValue(400);
    LoadStartupSettings(s, services_);
    ApplyLanguage(s);
    Recalculate(s);
    s.MainForm->setWindowTitle(QStringLiteral("VELMORA - Zorvane"));
}

void FrmMain::HsbZoom_Change() {
    trace("HsbZoom_Change");
    state_.ZoomValue = storeSingle(HsbZoom->Value());
    HsbZoom->SetSmallChange(state_.MetricUnits != kFalse ? 5 : 6);
    HsbZoom->SetLargeChange(15);
    Recalculate(state_);
}

void FrmMain::HsbDistance_Change() {
    trace("HsbDistance_Change");
    LensState& s = state_;
    if (s.MetricUnits != kFalse) {
        // Whole half-metres: the bar counts tenths of a metre.
        const std::int16_t v = static_cast<std::int16_t>(HsbDistance->Value());
        const double q = checkedDiv(v, 5);
        const std::int16_t n = toInt16(q);
        const std::int16_t m = mulInt16(n, 5);
        HsbDistance->SetValue(m); // inside its own handler: runs no nested Change
        HsbDistance->SetSmallChange(5);
        HsbDistance->SetLargeChange(10);
    } else {
        HsbDistance->SetSmallChange(3);
        HsbDistance->SetLargeChange(10);
    }
    s.Distance = storeSingle(checkedDiv(HsbDistance->Value(), 10));
    // The camera slides with the bar's own distance, before any doubling.
    const float camLeft = storeSingle(checkedAdd(checkedMul(s.Distance, 25), 2700));
    ImgCam->SetLeft(static_cast<int>(std::nearbyint(camLeft)));
    if (ChkDouble->Value() == 1)
        s.Distance = storeSingle(checkedAdd(s.Distance, s.Distance));
    Recalculate(s);
}

void FrmMain::ChkDouble_Click() {
    trace("ChkDouble_Click");
    HsbDistance_Change();
}

void FrmMain::nudge(std::int16_t step) {
    // Errors of this handler are its own: undo the step and carry on without a word.
    try {
        runCatchingAll([&] {
            state_.TargetTop = addInt16(state_.TargetTop, step);
            PositionTarget(state_);
        });
    } catch (const RuntimeError&) {
        try {
            state_.TargetTop = addInt16(state_.TargetTop, static_cast<std::int16_t>(-step));
        } catch (const RuntimeError&) {
            // Every TargetTop is a multiple of 100, so the way back cannot overflow.
        }
    }
}

void FrmMain::CmdUp_Click() {
    trace("CmdUp_Click");
    nudge(100);
}

void FrmMain::CmdDown_Click() {
    trace("CmdDown_Click");
    nudge(-100);
}

void FrmMain::Opt25_Click() {
    trace("Opt25_Click");
    state_.SensorHeight = 2.7f;
    Recalculate(state_);
}

void FrmMain::Opt33_Click() {
    trace("Opt33_Click");
    state_.SensorHeight = 3.6f;
    Recalculate(state_);
}

void FrmMain::Opt50_Click() {
    trace("Opt50_Click");
    state_.SensorHeight = 4.8f;
    Recalculate(state_);
}

void FrmMain::selectTarget(OptionButton* option, Image* stock, const QColor& monitor,
                           std::int16_t objectFactor, bool presets) {
    if (option->Value()) {
        ImgObject->SetPicture(stock->GetPicture());
        FraMon->SetBackColor(monitor);
        state_.ObjectFactor = objectFactor;
        MnuPresets->SetEnabled(presets);
    }
    Recalculate(state_);
}

void FrmMain::OptMan_Click() {
    trace("OptMan_Click");
    selectTarget(OptMan, ImgMan, QColor(0, 0, 0), 1440, true);
}

void FrmMain::OptCar_Click() {
    trace("OptCar_Click");
    selectTarget(OptCar, ImgCar, QColor(255, 255, 255), 1280, false);
}

void FrmMain::OptBuild_Click() {
    trace("OptBuild_Click");
    selectTarget(OptBuild, ImgBuilding, QColor(0, 128, 0), 7200, false);
}

void FrmMain::applyPreset(int zoom, std::int16_t targetTop) {
    HsbZoom->SetValue(zoom);
    state_.TargetTop = targetTop;
    Recalculate(state_);
}

void FrmMain::MnuMonitoring_Click() {
    trace("MnuMonitoring_Click");
    applyPreset(45, 1100);
}

void FrmMain::MnuDetection_Click() {
    trace("MnuDetection_Click");
    applyPreset(90, 1100);
}

void FrmMain::MnuRecognition_Click() {
    trace("MnuRecognition_Click");
    applyPreset(450, 1100);
}

void FrmMain::MnuIdentification_Click() {
    trace("MnuIdentification_Click");
    applyPreset(1080, 1500);
}

void FrmMain::MnuMetric_Click() {
    trace("MnuMetric_Click");
    state_.MetricUnits = kTrue;
    MnuMetric->SetChecked(true);
    MnuImperial->SetChecked(false);
    SaveStartupSettings(state_, services_);
    Recalculate(state_);
}

void FrmMain::MnuImperial_Click() {
    trace("MnuImperial_Click");
    state_.MetricUnits = kFalse;
    MnuImperial->SetChecked(true);
    MnuMetric->SetChecked(false);
    SaveStartupSettings(state_, services_);
    Recalculate(state_);
}

void FrmMain::selectLanguage(const char* key, MenuItem* chosen) {
    state_.CurrentLanguage = key;
    for (MenuItem* m :
         {MnuEnglish, MnuFrancais, MnuEspanol, MnuItaliano, MnuDeutsch, MnuPortuguese})
        m->SetChecked(m == chosen);
    SaveStartupSettings(state_, services_);
    ApplyLanguage(state_);
}

void FrmMain::MnuEnglish_Click() {
    trace("MnuEnglish_Click");
    selectLanguage("English", MnuEnglish);
}

void FrmMain::MnuFrancais_Click() {
    trace("MnuFrancais_Click");
    selectLanguage("Francais", MnuFrancais);
}

void FrmMain::MnuEspanol_Click() {
    trace("MnuEspanol_Click");
    selectLanguage("Espanol", MnuEspanol);
}

void FrmMain::MnuItaliano_Click() {
    trace("MnuItaliano_Click");
    selectLanguage("Italiano", MnuItaliano);
}

void FrmMain::MnuDeutsch_Click() {
    trace("MnuDeutsch_Click");
    selectLanguage("Deutsch", MnuDeutsch);
}

void FrmMain::MnuPortuguese_Click() {
    trace("MnuPortuguese_Click");
    selectLanguage("Portuguese", MnuPortuguese);
}

void FrmMain::MnuContents_Click() {
    trace("MnuContents_Click");
    ShowHelpContents(1, *services_.help);
}

void FrmMain::MnuIndex_Click() {
    trace("MnuIndex_Click");
    ShowHelpIndex(1, *services_.help);
}

void FrmMain::MnuAbout_Click() {
    trace("MnuAbout_Click");
    state_.AboutForm->Show();
}

void FrmMain::MnuPrintScreen_Click() {
    trace("MnuPrintScreen_Click");
    printScreen(this, *services_.print);
}

} // namespace zorvane
