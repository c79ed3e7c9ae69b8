#pragma once

#include "app/layout.hpp"

#include "i18n/captions.hpp"

#include <QMainWindow>

#include <array>
#include <functional>
#include <source_location>
#include <string_view>

namespace zorvane {

struct LensState;
struct Seams;
struct Preset;

// The planner's one working window. Its controls are public: the routines of the
// program reach them by name through MainForm.
class FrmMain : public QMainWindow {
public:
    FrmMain(LensState& state, Seams& seams);
    ~FrmMain() override;

    // The window's controls and menus as laid out, in the columns of its inventory.
    static std::span<const ControlSpec<FrmMain>> controlLayout();
    static std::span<const MenuSpec<FrmMain>> menuLayout();

    // Loading: raises Form_Load. The window stays hidden until it is shown.
    void Load();

    // Records the name of every handler as it starts; tests read the order.
    void setHandlerTrace(std::function<void(std::string_view)> trace) { trace_ = std::move(trace); }

    // The decimal separator of the user's regional settings.
    static std::string decimalSeparator();

    // The control or menu item of a language caption, by its name.
    Captioned& captioned(std::string_view name);
    // A control of the window by its name.
    QWidget& control(std::string_view name);
    // The item of the Language menu of a caption language.
    MenuItem& languageItem(std::size_t language) { return *languageItems_.at(language); }

    // Handlers, named after their control and event.
    void Form_Load();
    void CmdReset_Click();
    void HsbZoom_Change();
    void HsbDistance_Change();
    void ChkDouble_Click();
    void CmdUp_Click();
    void CmdDown_Click();
    void Opt25_Click();
    void Opt33_Click();
    void Opt50_Click();
    void OptMan_Click();
    void OptCar_Click();
    void OptBuild_Click();
    void MnuMonitoring_Click();
    void MnuDetection_Click();
    void MnuRecognition_Click();
    void MnuIdentification_Click();
    void MnuMetric_Click();
    void MnuImperial_Click();
    void MnuEnglish_Click();
    void MnuFrancais_Click();
    void MnuEspanol_Click();
    void MnuItaliano_Click();
    void MnuDeutsch_Click();
    void MnuPortuguese_Click();
    void MnuContents_Click();
    void MnuIndex_Click();
    void MnuAbout_Click();
    void MnuPrintScreen_Click();

    // Left column.
    Frame* FraCCD = nullptr;
    OptionButton *Opt25 = nullptr, *Opt33 = nullptr, *Opt50 = nullptr;
    Frame* FraObject = nullptr;
    OptionButton *OptMan = nullptr, *OptCar = nullptr, *OptBuild = nullptr;
    Label* LblLenFocal = nullptr;
    Frame* FraLens = nullptr;
    TextBox* TxtFl = nullptr;
    Frame* FraAOV = nullptr;
    Label *LblHorizontal = nullptr, *LblVertical = nullptr;
    TextBox *TxtHav = nullptr, *TxtVav = nullptr;
    CommandButton* CmdReset = nullptr;

    // Distance row.
    Image *ImgTarget = nullptr, *ImgCam = nullptr;
    Label* LblDistance = nullptr;
    TextBox* TxtDistance = nullptr;
    Label* Label2 = nullptr;
    ScrollBar* HsbDistance = nullptr;
    CheckBox* ChkDouble = nullptr;

    // Monitor.
    CommandButton *CmdUp = nullptr, *CmdDown = nullptr;
    Frame* FraMon = nullptr;
    Image* ImgObject = nullptr;
    Label *LblHeight = nullptr, *LblPercent = nullptr, *LblWidth = nullptr, *LblZoom = nullptr;
    TextBox *TxtObH = nullptr, *TxtObW = nullptr;
    ScrollBar* HsbZoom = nullptr;

    // Brand panel.
    LinkLabel* URLLblWeb = nullptr;
    Label *Label3 = nullptr, *Label1 = nullptr;

    // Stock pictures of the three targets, never shown themselves.
    Image *ImgMan = nullptr, *ImgCar = nullptr, *ImgBuilding = nullptr;

    // Menus.
    MenuItem *MnuSettings = nullptr, *MnuLanguage = nullptr;
    MenuItem *MnuEnglish = nullptr, *MnuFrancais = nullptr, *MnuEspanol = nullptr,
             *MnuItaliano = nullptr, *MnuDeutsch = nullptr, *MnuPortuguese = nullptr;
    MenuItem *MnuMetric = nullptr, *MnuImperial = nullptr;
    MenuItem *MnuPresets = nullptr, *MnuMonitoring = nullptr, *MnuDetection = nullptr,
             *MnuRecognition = nullptr, *MnuIdentification = nullptr;
    MenuItem *MnuHelp = nullptr, *MnuContents = nullptr, *MnuIndex = nullptr, *MnuAbout = nullptr;
    MenuItem* MnuPrintScreen = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setPictures();
    void ResetToDefaults();
    void selectSensor(float sensorHeight);
    void selectTarget(OptionButton* option, Image* stock, const QColor& monitor,
                      std::int16_t objectFactor, bool presets);
    void applyPreset(const Preset& preset);
    void selectUnits(MenuItem* chosen, MenuItem* other);
    void selectLanguage(Language language);
    void nudge(std::int16_t step);
    // Records the handler that calls it, by its own name.
    void trace(std::source_location caller = std::source_location::current());

    LensState& state_;
    Seams& seams_;
    std::function<void(std::string_view)> trace_;
    std::vector<std::unique_ptr<MenuItem>> menuItems_;
    CaptionIndex captions_;
    std::array<MenuItem*, kLanguageCount> languageItems_{};
};

} // namespace zorvane
